/*
 * Builds a small catalogue on top of ChargingFixture's database. There are four cities, each with
 * a plan named "P" plus the city's id, and one mode attached only to the Kraków plan, which
 * carries the field and the single "HR" specialisation. Helpers add students, tuition rows and
 * charges, and one reads a student's charges back as text lines for whole-list comparisons.
 * Standard tuition rows are found through the names of the specialisation, field and mode plus a
 * code, while non-standard rows point at the specialisation id. The catalogue and balance objects
 * are built on their first use, after whatever rows the test has inserted by then.
 */
#pragma once

#include "ChargingFixture.h"

#include "accounts/AccountHistory.h"
#include "accounts/BalanceEngine.h"
#include "catalogue/TObiekty.h"
#include "charging/TuitionSchemes.h"
#include "core/Money.h"
#include "core/SqlQuery.h"

#include <QDateTime>

// One specialisation ("HR" of "Zarządzanie", "Niestacjonarne") whose plans
// lie in several cities, its tuition schemes and its students.
class GenerationFixture : public ChargingFixture
{
protected:
    GenerationFixture()
    {
        for (const char16_t *city : {u"Kraków", u"KQPromo2021", u"Letnia edycja EMBA", u"Warszawa"}) {
            // plans maps each city name to its plan id, so helpers and tests can place a student
            // in a city by name.
            const qint64 miasto = insert(QStringLiteral("miasta"), {{"miasto", QString::fromUtf16(city)}});
            plans.insert(QString::fromUtf16(city),
                         insert(QStringLiteral("plany"), {{"NazwaPlanu", QStringLiteral("P%1").arg(miasto)},
                                                          {"idMiasta", miasto}}));
        }
        // Only the Kraków plan carries the mode, field and specialisation, while students in other
        // cities still point at this specialisation through their own Plan column.
        const qint64 mode = insert(QStringLiteral("tryby"), {{"NazwaTrybu", QStringLiteral("Niestacjonarne")},
                                                             {"Plan", plans.value(QStringLiteral("Kraków"))}});
        const qint64 field =
            insert(QStringLiteral("kierunki"), {{"NazwaKierunku", QStringLiteral("Zarządzanie")}, {"Tryb", mode}});
        specialisation = int(
            insert(QStringLiteral("specjalnosci"), {{"NazwaSpecjalnosci", QStringLiteral("HR")}, {"Kierunek", field}}));
    }

    TObiekty &catalogue()
    {
        // Built lazily, so a test can insert students and tuition rows before the catalogue is
        // first read.
        if (!m_catalogue)
            m_catalogue = std::make_unique<TObiekty>(*db, QStringLiteral("Anna"));
        return *m_catalogue;
    }
    BalanceEngine &balance()
    {
        if (!m_balance)
            m_balance = std::make_unique<BalanceEngine>(*db);
        return *m_balance;
    }

    // Monthly payer in Kraków with the contract of 2025-09-15 10:30, unless `columns` say otherwise.
    int addStudent(const QVariantHash &columns = {})
    {
        // Defaults are status 0, RodzajPlatnosci 0 and lcid 1045. QHash::insert with another hash
        // replaces the values of shared keys, so each entry in columns overrides its default.
        QVariantHash row{{"Imie", QStringLiteral("Ewa")},
                         {"Nazwisko", QStringLiteral("Nowak")},
                         {"status", 0},
                         {"Specjalnosc", specialisation},
                         {"Plan", plans.value(QStringLiteral("Kraków"))},
                         {"RodzajPlatnosci", 0},
                         {"DataUmowy", contract},
                         {"lcid", 1045}};
        row.insert(columns);
        return int(insert(QStringLiteral("studenci"), row));
    }

    void addStandard(SchemeKind kind, const QString &tytul, int czesne, const QString &kod = {}, int lcid = 1045,
                     const QDate &data = QDate(2030, 1, 1))
    {
        // The amount is stored as Money through QVariant. The default date of 2030-01-01 is the
        // row date that due-date rules fall back to when none of them applies.
        insert(QStringLiteral("raty"), {{"czesne", QVariant::fromValue(Money::fromWhole(czesne))},
                                        {"data", data},
                                        {"tytul", tytul},
                                        {"lcid", lcid},
                                        {"rodzaj", int(kind)},
                                        {"NazwaSpec", QStringLiteral("HR")},
                                        {"NazwaKier", QStringLiteral("Zarządzanie")},
                                        {"NazwaTryb", QStringLiteral("Niestacjonarne")},
                                        {"kod", kod}});
    }
    void addStandardSeries(SchemeKind kind, int count, const QString &kod = {})
    {
        // The titles run "1 rata", "2 rata" and so on, which are the forms the due-date rules
        // match. Their row dates are 2030-01-01, 2030-01-02 and so on, one per number.
        for (int number = 1; number <= count; ++number)
            addStandard(kind, QStringLiteral("%1 rata").arg(number), 1000, kod, 1045, QDate(2030, 1, number));
    }
    void addNonStandard(SchemeKind kind, const QString &tytul, int czesne, const QDate &data)
    {
        // Links the row by specialisation id and leaves out the name columns and kod used by
        // addStandard.
        insert(QStringLiteral("raty"), {{"idspecjalnosci", specialisation},
                                        {"czesne", QVariant::fromValue(Money::fromWhole(czesne))},
                                        {"data", data},
                                        {"tytul", tytul},
                                        {"lcid", 1045},
                                        {"rodzaj", int(kind)}});
    }
    void addCharge(int student, const QString &zaCo, bool zaplacone)
    {
        // Every test charge is 10 and due 2025-01-01, so tests tell charges apart by title and
        // paid flag.
        insert(QStringLiteral("obciazenia"), {{"IDStudenta", student},
                                              {"Kwota", QVariant::fromValue(Money::fromWhole(10))},
                                              {"ZaCo", zaCo},
                                              {"DataWymagalnosci", QDate(2025, 1, 1)},
                                              {"Zaplacone", zaplacone}});
    }

    // "title amount due idwez lcid" of each charge of the student, in id order.
    QStringList charges(int student)
    {
        // Ordering by IDObciazenia gives creation order, so the expected lists can follow the
        // order in which charges were generated.
        SqlQuery query = db->prepare(QStringLiteral("select ZaCo, Kwota, DataWymagalnosci, idwez, lcid from obciazenia "
                                                    "where IDStudenta= :s order by IDObciazenia"));
        query.bind(QStringLiteral("s"), student).execute();
        QStringList rows;
        while (query.next())
            rows.append(QStringLiteral("%1 %2 %3 %4 %5")
                            .arg(query.text(0), query.money(1).toPlainString(2),
                                 query.date(2).toString(Qt::ISODate), query.text(3), query.text(4)));
        return rows;
    }

    const QDateTime contract{QDate(2025, 9, 15), QTime(10, 30)};
    QHash<QString, qint64> plans;
    int specialisation = 0;
    // The base class's db is already open when this member initialiser runs, because base
    // subobjects are constructed before derived members.
    AccountHistory history{*db, QStringLiteral("Anna")};

private:
    std::unique_ptr<TObiekty> m_catalogue;
    std::unique_ptr<BalanceEngine> m_balance;
};
