/*
 * Test base that opens a new SQLite file inside a temporary home and creates the main schema
 * there. Its helpers insert students, payments, documents and reserved numbers, each returning the
 * new row's id. addPaidDocument chains addPayment and addDocument, and numberOf reads a stored
 * document number back.
 */
#pragma once

#include "core/Database.h"
#include "core/EmbeddedSchema.h"
#include "invoicing/DocumentKind.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QDate>

#include <memory>

// Students, their payments with documents and reserved numbers in a fresh
// embedded database file.
class DocumentNumberingFixture : public ::testing::Test
{
protected:
    // db is initialised from databaseFile(), which reads home; home is declared before db, so it
    // is constructed first.
    DocumentNumberingFixture()
        : db(Database::openSqlite(databaseFile()))
    {
        // The schema must exist before any helper inserts rows.
        EmbeddedSchema::ensureMain(*db);
    }

    QString databaseFile() const { return home.filePath(QStringLiteral("faktury.db")); }

    int addStudent(const QString &album, int status = 0)
    {
        return int(db->insertReturningId(
            QStringLiteral("insert into studenci (Imie, Nazwisko, NumerAlbumu, status) values ('Anna', 'Nowak', :a, :s)"),
            {{QStringLiteral("a"), album}, {QStringLiteral("s"), status}}));
    }

    // The same date fills both Data and DataZaplaty, and the amount is fixed at 100.
    int addPayment(int student, const QDate &paid, bool withTerm = false, int termDays = 0)
    {
        return int(db->insertReturningId(
            QStringLiteral("insert into wplaty (IDStudenta, Data, DataZaplaty, Kwota, zterminem, termin) "
                           "values (:s, :d, :d, 100, :z, :t)"),
            {{QStringLiteral("s"), student},
             {QStringLiteral("d"), paid},
             {QStringLiteral("z"), withTerm},
             {QStringLiteral("t"), termDays}}));
    }

    // The document's own date is the payment date unless given.
    int addDocument(int payment, DocumentKind kind, int number, const QDate &documentDate)
    {
        // status is stored as DocumentKinds::statusValue(kind), the value the per-kind conditions
        // match.
        return int(db->insertReturningId(
            QStringLiteral("insert into faktury (IDWplaty, Numer, status, data) values (:w, :n, :s, :d)"),
            {{QStringLiteral("w"), payment},
             {QStringLiteral("n"), number},
             {QStringLiteral("s"), DocumentKinds::statusValue(kind)},
             {QStringLiteral("d"), documentDate}}));
    }

    // A payment of its own with one document; the payment's id.
    int addPaidDocument(int student, DocumentKind kind, int number, const QDate &paid, QDate documentDate = {})
    {
        // Each call makes a new payment, so documents added this way never share one.
        const int payment = addPayment(student, paid);
        addDocument(payment, kind, number, documentDate.isValid() ? documentDate : paid);
        return payment;
    }

    // Reserved numbers go into poczekalnia with a fixed amount of 10.
    int reserve(int number, const QDate &day)
    {
        return int(db->insertReturningId(QStringLiteral("insert into poczekalnia (kwota, data, numer) values (10, :d, :n)"),
                                         {{QStringLiteral("d"), day}, {QStringLiteral("n"), number}}));
    }

    // Reads numer back for the given IDFaktury via a scalar query.
    int numberOf(int idFaktury)
    {
        return db->scalar(QStringLiteral("select numer from faktury where IDFaktury= :f"), {{QStringLiteral("f"), idFaktury}})
            .toInt();
    }

    TempHome home;
    std::unique_ptr<Database> db;
};
