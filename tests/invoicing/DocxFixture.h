#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// Small Word documents for the template tests, written and read back with libzip.
namespace DocxFixture {

using Part = std::pair<QString, QByteArray>;

// A body part with the given paragraphs (WordprocessingML inside <w:body>).
QByteArray document(const QByteArray &body);
// A header or footer part with the given paragraphs.
QByteArray header(const QByteArray &paragraphs);
QByteArray footer(const QByteArray &paragraphs);

// A package of the parts, with the content types and relationships a Word document needs.
void write(const QString &path, const QList<Part> &parts);
// Every part of a package in its order; empty when the file is no ZIP package.
QList<Part> read(const QString &path);
QByteArray part(const QString &path, const QString &name);

// The text of each paragraph (its <w:t> elements joined); `wellFormed` is false
// when the XML does not parse to its end.
QStringList paragraphs(const QByteArray &xml, bool *wellFormed = nullptr);

} // namespace DocxFixture
