#pragma once

#include "invoicing/DocumentKind.h"

#include <QDate>
#include <QString>

// The number and caption of a student's document as the account page and
// the printouts show them, e.g. "5/1234/P/2025" under "Faktura numer: ".
class DocumentNumberText
{
public:
    // `paymentDate` is the payment's `datazaplaty`, `documentDate` the
    // document's own `faktury.data`.
    DocumentNumberText(DocumentKind kind, int number, const QString &album, const QDate &paymentDate,
                       const QDate &documentDate);

    // Album number + "/P": the student's part of every document number.
    static QString albumPart(const QString &album);

    // Invoice "5/1234/P/2025", note "5N/…", credit "5U/…", corrections
    // "5/K/…" and "5/NK/…"; the year is that of the kind's dating column.
    QString number() const;
    // "Faktura numer: " (a year before 2014: "Rachunek numer: "), "NOTA
    // ODSETKOWA", "NOTA UZNANIOWA " + its number, "Faktura korygująca numer "
    // ("Rachunek korygujący numer ") + number, "Nota-korekta numer " + number.
    QString caption() const;
    // The title of the printed document: "Faktura numer: 5/1234/P/2025",
    // "Rachunek numer: …" before 2014, "Nota odsetkowa numer: 5N/…", "Nota
    // uznaniowa numer: 5U/…", "Faktura korygująca numer: 5/K/…", "Nota
    // korygująca numer: 5/NK/…".
    QString printedTitle() const;
    // The same for a duplicate: "Duplikat faktury numer: 5/1234/P/2025".
    QString duplicateTitle() const;
    // The English twin printed beside the title: "Invoice", "Interest note", …
    QString englishTitle() const;
    // How a correction names the document it corrects: "do faktury numer ",
    // "do noty numer ".
    QString correctedDocumentPrefix() const;

private:
    QString numbered(const QString &infix, int year) const;
    int datingYear() const;

    DocumentKind m_kind;
    int m_number;
    QString m_album;
    QDate m_paymentDate;
    QDate m_documentDate;
};
