#pragma once

#include "core/Money.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class Database;

// The statement registers of the bank accounts (the "bilans" page): one row
// per imported statement of the account, read year by year. Tables are named
// only from the fixed list all(); any other name throws std::invalid_argument.
class StatementRegisters
{
public:
    struct Register
    {
        QString table;
        QString caption;
    };

    struct Row
    {
        int id = 0;
        QDate date;
        std::optional<Money> value; // wartosc; none when not known
        QString remarks;            // uwagi
        // numer: "0" until the statement is posted, then the invoice number
        // its posting started from.
        QString number;
        bool checked = false;       // spr
        bool read = false;          // byl
        bool posted = false;        // a number set: the statement's payments are posted
        bool csvFormat = false;     // new: stored as the bank's CSV file
    };

    // A statement date whose transfer payments do not add up to its value.
    struct Mismatch
    {
        QDate date;
        Money value;
        Money sum;
    };

    // The registers the page lists, the main one (`Wyciagi`, "Wyciągi -
    // konto podyplomowe") first.
    static const QList<Register> &all();
    static const Register &main();

    StatementRegisters(Database &database, QString userName);

    // The rows dated in the year, by date. A row without a value that holds
    // a statement of the older HTML format is given the value written in
    // it (field 10 of its first line), stored at once.
    QList<Row> rows(const QString &table, int year);
    // "Zmień wartość". Throws DatabaseError.
    void setValue(const QString &table, int id, Money value);
    // "Usuń". Throws DatabaseError.
    void remove(const QString &table, int id);
    // What "Pokaż" shows: the statement text of the older HTML format
    // (`wyciag`), else the CSV file (`csv`); empty for neither.
    QString storedText(const QString &table, int id);

    // The main register's statement dates whose transfer payments (method
    // "Przelew", invoices and notes) dated that day sum to other than the
    // statement's value, by date.
    QList<Mismatch> mismatches();

    // The value an HTML statement text states: field 10 of its first line
    // read by the statement file's field rules; none when it is no amount.
    static std::optional<Money> valueOfHtmlText(const QString &text);

private:
    Database &m_database;
    QString m_userName;
};
