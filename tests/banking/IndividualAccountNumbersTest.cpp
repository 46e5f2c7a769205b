/*
 * Tests how IndividualAccountNumbers builds, keeps, refuses, resets and renews students'
 * individual bank account numbers in the studenci table of the database that ChargingFixture
 * provides. The fixture fills BankAccountSettings with three prefixes, a retired sort code and
 * fixed accounts for three cities, and hands the generator a lambda that maps plans 1 to 4 to city
 * names. Each test inserts students with addStudent, calls generate, changeKind or renewKeyDigit
 * with those settings, then reads konto, rodzajKonta or kadd back through column to see what was
 * written.
 */
#include "charging/ChargingFixture.h"

#include "banking/IndividualAccountNumbers.h"

#include <QHash>

namespace {

// Plans 1 to 4 in Kraków, Praga, Frydek-Mistek and Veltrana.
class IndividualAccountNumbersTest : public ChargingFixture
{
protected:
    // The prefixes are used by position: the cases below expect kind 1 numbers to carry the second
    // prefix and kind 2 numbers the third, so reordering this list changes every expected number.
    IndividualAccountNumbersTest()
    {
        settings.prefixes = {QStringLiteral("102055587770"), QStringLiteral("109010147771"),
                             QStringLiteral("102055587772")};
        // These are the first eight digits of prefixes 0 and 2; the reset test expects numbers
        // stored with them to be cleared once per session, except those of kind 2.
        settings.retiredSortCode = QStringLiteral("10205558");
        // Each fixed account pairs a city name, as the plan lambda returns it, with the full
        // number written to konto and the same number without the country code that generate
        // returns.
        settings.fixedAccounts = {
            BankAccountSettings::FixedAccount{QStringLiteral("Veltrana"),
                                              QStringLiteral("PL94 1090 1014 0000 0001 1234 5678"),
                                              QStringLiteral("94 1090 1014 0000 0001 1234 5678")},
            BankAccountSettings::FixedAccount{QStringLiteral("Frydek-Mistek"),
                                              QStringLiteral("CZ07 0800 0000 0012 3456 7890"),
                                              QStringLiteral("07 0800 0000 0012 3456 7890")},
            BankAccountSettings::FixedAccount{QStringLiteral("Praga"), QStringLiteral("CZ14 0300 0000 0009 8765 4321"),
                                              QStringLiteral("14 0300 0000 0009 8765 4321")}};
    }

    // Inserts a student with status 0 and returns its ID; konto defaults to an empty string and
    // kadd to a null variant, so generate has to build or pick the number itself.
    int addStudent(const QVariant &album, const QVariant &kind, int plan = 1, const QString &konto = QString(),
                   const QVariant &kadd = QVariant())
    {
        return int(insert(QStringLiteral("studenci"), {{"NumerAlbumu", album},
                                                       {"rodzajKonta", kind},
                                                       {"Plan", plan},
                                                       {"konto", konto},
                                                       {"kadd", kadd},
                                                       {"status", 0}}));
    }

    // The column name is spliced into the SQL text while the id is bound, so name must be a plain
    // column name.
    QVariant column(const char *name, int id)
    {
        return scalar(QStringLiteral("select %1 from studenci where ID = :id").arg(QString::fromLatin1(name)),
                      {{"id", id}});
    }

    BankAccountSettings settings;
    // Plan 1 maps to Kraków, which has no fixed account, so its students get numbers built from
    // the album; a plan missing here yields an empty name from QHash::value.
    const QHash<int, QString> cities{{1, QStringLiteral("Kraków")},
                                     {2, QStringLiteral("Praga")},
                                     {3, QStringLiteral("Frydek-Mistek")},
                                     {4, QStringLiteral("Veltrana")}};
    // The lambda reads cities on each call through this, so it only has to be valid by the time
    // generate runs.
    IndividualAccountNumbers numbers{*db, [this](int plan) { return cities.value(plan); }};
};

TEST_F(IndividualAccountNumbersTest, ANumberIsMadeFromTheAlbumAndTheKindOrTheCitysFixedAccount)
{
    const struct
    {
        const char *what;
        QVariant album;
        QVariant kind;
        int plan;
        QString number;  // returned, without the country code
        QString stored;  // in konto
        // The kind stored after generate: a missing kind becomes 1 in Kraków, 4 in Praga and 3 in
        // Frydek-Mistek, while a given kind is kept even when the city's fixed account is used.
        int kindAfter;
    } cases[] = {
        {"kind 1", "123456", 1, 1, "21 1090 1014 7771 0000 0012 3456", "PL21 1090 1014 7771 0000 0012 3456", 1},
        {"kind 2", "123456", 2, 1, "52 1020 5558 7772 0000 0012 3456", "PL52 1020 5558 7772 0000 0012 3456", 2},
        {"no kind", "5001", QVariant(), 1, "22 1090 1014 7771 0000 0000 5001", "PL22 1090 1014 7771 0000 0000 5001", 1},
        {"Praga, no kind", "123456", QVariant(), 2, "14 0300 0000 0009 8765 4321", "CZ14 0300 0000 0009 8765 4321", 4},
        {"Praga, kind 1", "123456", 1, 2, "14 0300 0000 0009 8765 4321", "CZ14 0300 0000 0009 8765 4321", 1},
        {"Frydek-Mistek, no kind", "7", QVariant(), 3, "07 0800 0000 0012 3456 7890", "CZ07 0800 0000 0012 3456 7890", 3},
        {"Veltrana, kind 2", "7", 2, 4, "94 1090 1014 0000 0001 1234 5678", "PL94 1090 1014 0000 0001 1234 5678", 2},
        {"no album", "", 1, 1, "", "", 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case adds its own student, so the same album appearing in several cases does not
        // make them interfere.
        const int id = addStudent(c.album, c.kind, c.plan);

        const IndividualAccountNumbers::Outcome outcome = numbers.generate(id, settings);

        EXPECT_EQ(outcome.number, c.number);
        EXPECT_TRUE(outcome.refusal.isEmpty()) << outcome.refusal.toStdString();
        // An empty album yields no number, no refusal and no write, so changed is expected false
        // only in that case.
        EXPECT_EQ(outcome.changed, !c.number.isEmpty());
        EXPECT_EQ(column("konto", id).toString(), c.stored);
        EXPECT_EQ(column("rodzajKonta", id).toInt(), c.kindAfter);
    }
}

TEST_F(IndividualAccountNumbersTest, AStoredNumberIsKeptAndWhatCannotBeMadeIsToldNotStored)
{
    // A non-empty konto is returned as stored, country code included, and not rebuilt.
    const int stored = addStudent("123456", 1, 1, QStringLiteral("PL11 2222"));
    const IndividualAccountNumbers::Outcome kept = numbers.generate(stored, settings);
    EXPECT_EQ(kept.number, QStringLiteral("PL11 2222"));
    EXPECT_FALSE(kept.changed);

    // A copy with the kind 1 prefix blanked; the refusal is expected to name that prefix's setting
    // key.
    BankAccountSettings withoutPrefix = settings;
    withoutPrefix.prefixes[1].clear();
    const struct
    {
        const char *what;
        QVariant album;
        int kind;
        // Refers either to the fixture's settings or to the local copy, both of which outlive the
        // array.
        const BankAccountSettings &settings;
        // Only a fragment of the refusal is checked: the album itself, a setting key or a label.
        const char *reasonPart;
    } cases[] = {
        {"kind 5 in Kraków", "123456", 5, settings, "Konto Czechy EUR"},
        {"letters in the album", "12A456", 1, settings, "12A456"},
        {"full-width digits", QString::fromUtf8("１２３"), 1, settings, "Numer albumu"},
        {"thirteen digits", "1234567890123", 1, settings, "1234567890123"},
        {"no prefix", "123456", 1, withoutPrefix, "KontaBankowe/Prefiks1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const int id = addStudent(c.album, c.kind);

        const IndividualAccountNumbers::Outcome outcome = numbers.generate(id, c.settings);

        EXPECT_TRUE(outcome.number.isEmpty());
        EXPECT_TRUE(outcome.refusal.contains(QString::fromLatin1(c.reasonPart))) << outcome.refusal.toStdString();
        // Refusals leave konto empty.
        EXPECT_EQ(column("konto", id).toString(), QString());
    }
}

TEST_F(IndividualAccountNumbersTest, NumbersWithTheRetiredSortCodeAreResetOncePerSessionSparingKindTwo)
{
    const QString retired = QStringLiteral("PL36 1020 5558 7770 0000 0012 3456");
    const QString euro = QStringLiteral("PL52 1020 5558 7772 0000 0012 3456");
    const QString current = QStringLiteral("PL21 1090 1014 7771 0000 0012 3456");
    // Kind 0 with the retired code is expected to be cleared and moved to kind 1.
    const int retiredKind0 = addStudent("123456", 0, 1, retired);
    const int kind2 = addStudent("123456", 2, 1, euro);
    const int other = addStudent("123456", 1, 1, current);
    // With no album the retired number is cleared and nothing replaces it.
    const int noAlbum = addStudent("", 1, 1, retired);
    const int shown = addStudent("555", 1);

    // Generating for one unrelated student is enough to run the reset over the whole table.
    numbers.generate(shown, settings);

    EXPECT_EQ(column("konto", retiredKind0).toString(), QString());
    EXPECT_EQ(column("rodzajKonta", retiredKind0).toInt(), 1);
    EXPECT_EQ(column("konto", noAlbum).toString(), QString());
    EXPECT_EQ(column("konto", kind2).toString(), euro);
    EXPECT_EQ(column("rodzajKonta", kind2).toInt(), 2);
    EXPECT_EQ(column("konto", other).toString(), current);

    // Later generations leave the code alone until it changes.
    db->execute(QStringLiteral("update studenci set konto = :k where ID = :id"), {{"k", retired}, {"id", other}});
    // A second call in the same session with the same retired code does not reset again, so the
    // retired number written just above survives.
    numbers.generate(shown, settings);
    EXPECT_EQ(column("konto", other).toString(), retired);
    const int carryingNewCode = addStudent("777", 1, 1, current);
    BankAccountSettings changed = settings;
    // With a new retired code the reset runs again, now clearing numbers that carry 10901014,
    // while the old retired number is left alone.
    changed.retiredSortCode = QStringLiteral("10901014");
    // shown's own kind 1 number contains 10901014, so the reset clears it and generate builds it
    // again, which is why changed is true here.
    EXPECT_TRUE(numbers.generate(shown, changed).changed);
    EXPECT_EQ(column("konto", other).toString(), retired);
    EXPECT_EQ(column("konto", carryingNewCode).toString(), QString());
}

TEST_F(IndividualAccountNumbersTest, ChangingTheKindMakesTheNumberOfTheNewKindAtOnce)
{
    const int id = addStudent("123456", 1, 1, QStringLiteral("PL21 1090 1014 7771 0000 0012 3456"));

    // Asking for the kind already stored returns nullopt and leaves konto untouched.
    EXPECT_FALSE(numbers.changeKind(id, 1, settings).has_value());
    EXPECT_EQ(column("konto", id).toString(), QStringLiteral("PL21 1090 1014 7771 0000 0012 3456"));

    // A new kind rebuilds the number at once, here with the kind 2 prefix and check pair 52.
    const auto euro = numbers.changeKind(id, 2, settings);
    ASSERT_TRUE(euro.has_value());
    EXPECT_EQ(euro->number, QStringLiteral("52 1020 5558 7772 0000 0012 3456"));
    EXPECT_EQ(column("konto", id).toString(), QStringLiteral("PL52 1020 5558 7772 0000 0012 3456"));
    EXPECT_EQ(column("rodzajKonta", id).toInt(), 2);

    // Kind 4 in Kraków yields a refusal: konto is cleared, yet the new kind is still stored.
    const auto praga = numbers.changeKind(id, 4, settings);
    ASSERT_TRUE(praga.has_value());
    EXPECT_FALSE(praga->refusal.isEmpty());
    EXPECT_EQ(column("konto", id).toString(), QString());
    EXPECT_EQ(column("rodzajKonta", id).toInt(), 4);
}

TEST_F(IndividualAccountNumbersTest, GenerujNoweTakesTheSmallestFreeKeyDigitOfTheAlbum)
{
    // Album 5001 holds key digits 1, 2 and 4 (the last on the current student); 5002's digit 3
    // belongs to another album, so 3 is the smallest free digit.
    addStudent("5001", 1, 1, QString(), 1);
    addStudent("5001", 1, 1, QString(), 2);
    const int current = addStudent("5001", 1, 1, QStringLiteral("PL00 stary"), 4);
    addStudent("5002", 1, 1, QString(), 3);

    const IndividualAccountNumbers::Outcome outcome = numbers.renewKeyDigit(current, settings);

    EXPECT_EQ(column("kadd", current).toInt(), 3);
    // The expected number matches the one the first test expects for album 5001.
    EXPECT_EQ(outcome.number, QStringLiteral("22 1090 1014 7771 0000 0000 5001"));
    EXPECT_EQ(column("konto", current).toString(), QStringLiteral("PL22 1090 1014 7771 0000 0000 5001"));

    // Now digits 1 to 9 are all held for album 5001, 3 by the current student itself, and digit 0
    // is not offered, so renewal throws.
    for (int digit : {4, 5, 6, 7, 8, 9})
        addStudent("5001", 1, 1, QString(), digit);
    // The throw leaves kadd and konto as they were.
    EXPECT_THROW(numbers.renewKeyDigit(current, settings), KeyDigitsTaken);
    EXPECT_EQ(column("kadd", current).toInt(), 3);
    EXPECT_EQ(column("konto", current).toString(), QStringLiteral("PL22 1090 1014 7771 0000 0000 5001"));
}

} // namespace
