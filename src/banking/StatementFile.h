#pragma once

#include "banking/StatementRecord.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringView>

// A bank statement file as exported by the bank's web banking: CSV lines of
// account movements, of which those containing "na rachunek" are incoming
// transfers. Of a transfer line the program reads field 0 (the booking date
// "YYYY-MM-DD"), field 2 (a description of "|"-separated sub-fields: 1 the
// counterparty, 2 the title) and field 4 (the amount, "." as the decimal
// point whatever the workstation's number format).
//
// Fields are cut by the bank format's own rules: a double quote is inserted
// before the line's first comma, tripled and then doubled quotes become one,
// the line is split at commas (a field beginning with a quote runs to the
// next quote followed by a comma or the end of the line, commas included),
// and the quotes are removed from each field.
class StatementFile
{
public:
    // Reads and parses the file; throws StatementError when it cannot be
    // read or a transfer line has no date or amount.
    static StatementFile read(const QString &path);
    // The same from the file's bytes: valid UTF-8 is read as UTF-8, anything
    // else as Windows-1250 (the banks' other export encoding).
    static StatementFile fromBytes(const QByteArray &bytes);
    // The same from the file's text.
    static StatementFile fromText(const QString &text);

    static QString decode(const QByteArray &bytes);
    static bool isTransferLine(QStringView line);
    // The field of the given number (from 0) of one line; empty when missing.
    static QString field(const QString &line, int number);
    // The sub-field of the given number (from 0) of a description field.
    static QString subField(const QString &description, int number);
    // An amount with "." (or ",") as the decimal point and at most four
    // decimals, exactly; throws StatementError naming the line otherwise.
    static Money amount(const QString &text, int line);
    // A booking date "YYYY-MM-DD" (characters 1–4, 6–7, 9–10); throws
    // StatementError naming the line when it is no date.
    static QDate date(const QString &text, int line);

    // The whole text of the file, as the statement register stores it.
    const QString &text() const { return m_text; }
    // The incoming transfers in file order.
    const QList<StatementTransfer> &transfers() const { return m_transfers; }
    bool hasTransfers() const { return !m_transfers.isEmpty(); }
    // The statement's date: the booking date of the first transfer; invalid
    // without transfers.
    QDate date() const;
    // The earliest booking date of the transfers; invalid without transfers.
    QDate earliestDate() const;
    // The sum of the transfers' amounts.
    Money total() const;

private:
    QString m_text;
    QList<StatementTransfer> m_transfers;
};
