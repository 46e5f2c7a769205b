#pragma once

#include "invoicing/JpkVatRows.h"
#include "invoicing/JpkVatSettings.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>

#include <functional>

// The JPK_VAT(3) file of a period (form code "JPK_VAT", system code
// "JPK_VAT (3)", schema version "1-1"): the header and the taxpayer, one
// sales row per document with its amount as exempt sales (`K_10`), and the
// control sums with no tax due. Written in UTF-8 with a byte-order mark in
// CR LF lines: the header with the taxpayer, each sales row, the control sums
// with the end of the file.
class JpkVatWriter
{
public:
    // Rows written of all rows.
    using Progress = std::function<void(int position, int count)>;

    // Throws ReportError when no valid file can be written: the taxpayer's
    // settings refused (JpkVatSettings::refusal()), a period that ends before
    // it begins or lies outside the schema's dates.
    JpkVatWriter(JpkVatSettings taxpayer, const QDate &from, const QDate &to);

    // `created` is written in UTC. A period without rows has no sales part:
    // the schema counts sales rows from one.
    QByteArray document(const QList<JpkVatRow> &rows, const QDateTime &created, const Progress &progress = {}) const;

    // Replaces the file at `path` with the document, or leaves it as it was
    // and throws ReportError.
    static void save(const QString &path, const QByteArray &document);

private:
    JpkVatSettings m_taxpayer;
    QDate m_from;
    QDate m_to;
};
