/*
 * Makes, stores and renews students' individual account numbers, each public call running make
 * inside one transaction. make returns a stored number untouched, so changeKind and renewKeyDigit
 * first empty `konto` to force a new one. The injected city lookup decides between a city's fixed
 * account and a number built from the kind's prefix and the album number.
 */
#include "banking/IndividualAccountNumbers.h"

#include "banking/AccountKinds.h"
#include "banking/AccountNumber.h"
#include "core/Database.h"
#include "core/SqlQuery.h"

#include <QSet>

namespace {

// 12 prefix digits and 12 album digits make the 24-digit basic number.
constexpr qsizetype prefixLength = 12;
constexpr qsizetype albumLength = 12;
constexpr qsizetype sortCodeLength = 8;
const QString polandCode = QStringLiteral("PL");

// Needs exactly `length` digits, so an empty setting fails.
bool isDigits(const QString &text, qsizetype length)
{
    return text.size() == length && AccountNumber::isDigits(text);
}

// The kind a student without one gets: the kind of the fixed account of
// the plan's city, the usual kind elsewhere.
int defaultKind(const QString &city)
{
    if (city == QStringLiteral("Frydek-Mistek"))
        return AccountKinds::frydekMistek;
    if (city == QStringLiteral("Praga"))
        return AccountKinds::praga;
    return AccountKinds::postgraduate;
}

// Keeps the `changed` flag already set, so a kind written before the refusal is still reported.
IndividualAccountNumbers::Outcome refused(IndividualAccountNumbers::Outcome outcome, const QString &reason)
{
    outcome.refusal = reason;
    return outcome;
}

// Lists the cities that have fixed accounts, for the refusal text.
QString cityList(const BankAccountSettings &settings)
{
    QStringList cities;
    for (const BankAccountSettings::FixedAccount &account : settings.fixedAccounts)
        cities.append(account.city);
    return cities.join(QStringLiteral(", "));
}

} // namespace

IndividualAccountNumbers::IndividualAccountNumbers(Database &database, CityOfPlan cityOfPlan)
    : m_database(database)
    , m_cityOfPlan(std::move(cityOfPlan))
{
}

int IndividualAccountNumbers::resetRetired(const BankAccountSettings &settings)
{
    const QString code = settings.retiredSortCode;
    // An empty or malformed retired sort code resets nothing and returns 0.
    if (!isDigits(code, sortCodeLength))
        return 0;
    // Stored numbers are grouped: the sort code stands as two blocks of four.
    const QString pattern = QStringLiteral("%") + code.left(4) + QLatin1Char(' ') + code.mid(4) + QStringLiteral("%");
    // Example, code 12345678: the pattern is "%1234 5678%". A NULL kind counts as 0, so only kind
    // 2 is kept.
    return m_database.execute(QStringLiteral("update studenci set konto = '', rodzajKonta = :usual "
                                             "where konto like :pattern and isnull(rodzajKonta, 0) <> :euro"),
                              {{QStringLiteral("usual"), AccountKinds::postgraduate},
                               {QStringLiteral("pattern"), pattern},
                               {QStringLiteral("euro"), AccountKinds::euro}});
}

IndividualAccountNumbers::Outcome IndividualAccountNumbers::generate(int studentId,
                                                                    const BankAccountSettings &settings)
{
    bool reset = false;
    // `m_resetFor` starts without a value, which never equals a QString, so the first call resets.
    // The reset runs outside the transaction below.
    if (m_resetFor != settings.retiredSortCode) {
        reset = resetRetired(settings) > 0;
        m_resetFor = settings.retiredSortCode;
    }
    Transaction transaction(m_database);
    Outcome outcome = make(studentId, settings);
    transaction.commit();
    // Rows reset for any student also count as a change.
    outcome.changed = outcome.changed || reset;
    return outcome;
}

std::optional<IndividualAccountNumbers::Outcome>
IndividualAccountNumbers::changeKind(int studentId, int kind, const BankAccountSettings &settings)
{
    Transaction transaction(m_database);
    // The read and the writes share one transaction. A NULL kind never equals the requested one,
    // so it is always replaced.
    const QVariant stored = m_database.scalar(QStringLiteral("select rodzajKonta from studenci where ID = :id"),
                                              {{QStringLiteral("id"), studentId}});
    // Nothing has been written at this point when the kind is unchanged.
    if (!stored.isNull() && stored.toInt() == kind)
        return std::nullopt;
    // Emptying `konto` makes make build a number again instead of returning the stored one.
    m_database.execute(QStringLiteral("update studenci set rodzajKonta = :kind, konto = '' where ID = :id"),
                       {{QStringLiteral("kind"), kind}, {QStringLiteral("id"), studentId}});
    const Outcome outcome = make(studentId, settings);
    transaction.commit();
    return outcome;
}

IndividualAccountNumbers::Outcome IndividualAccountNumbers::renewKeyDigit(int studentId,
                                                                         const BankAccountSettings &settings)
{
    Transaction transaction(m_database);
    const QString album = m_database
                              .scalar(QStringLiteral("select NumerAlbumu from studenci where ID = :id"),
                                      {{QStringLiteral("id"), studentId}})
                              .toString();
    // This selects every student with the album, this one included. A NULL `kadd` reads as 0,
    // which lies outside 1 to 9 and so takes no digit.
    SqlQuery sharing = m_database.prepare(
        QStringLiteral("select isnull(kadd, 0) from studenci where NumerAlbumu = :album"));
    sharing.bind(QStringLiteral("album"), album).execute();
    QSet<int> taken;
    while (sharing.next())
        taken.insert(sharing.toInt(0));
    // Example: digits {0, 1, 2} taken gives 3.
    int digit = 1;
    while (digit <= 9 && taken.contains(digit))
        ++digit;
    // The bank's virtual account carries one digit.
    if (digit > 9)
        throw KeyDigitsTaken(QStringLiteral("Nie można nadać nowej cyfry klucza: studenci z numerem albumu %1 "
                                            "mają już wszystkie cyfry od 1 do 9.")
                                 .arg(album));
    // The number is emptied and rebuilt from the current settings, even though it does not carry
    // the digit.
    m_database.execute(QStringLiteral("update studenci set kadd = :digit, konto = '' where ID = :id"),
                       {{QStringLiteral("digit"), digit}, {QStringLiteral("id"), studentId}});
    const Outcome outcome = make(studentId, settings);
    transaction.commit();
    return outcome;
}

IndividualAccountNumbers::Outcome IndividualAccountNumbers::make(int studentId, const BankAccountSettings &settings)
{
    SqlQuery student = m_database.prepare(
        QStringLiteral("select NumerAlbumu, konto, rodzajKonta, [Plan] from studenci where ID = :id"));
    student.bind(QStringLiteral("id"), studentId).execute();
    // For an unknown student the result is an empty outcome, and nothing is written.
    if (!student.next())
        return {};
    const QString album = student.text(0).trimmed();
    const QString stored = student.text(1);
    const QVariant storedKind = student.value(2);
    const int plan = student.toInt(3);
    // The result is closed before the updates below, since a statement run while a result is still
    // open fails on the server.
    student.finish();
    if (album.isEmpty())
        return {};
    // A stored number is returned with its country code and `changed` false.
    if (!stored.isEmpty())
        return {stored, {}, false};

    const QString city = m_cityOfPlan(plan);
    Outcome outcome;
    int kind = storedKind.toInt();
    // A NULL or blank kind gets the city's default, which is written and kept even if a refusal
    // follows.
    if (storedKind.isNull() || storedKind.toString().trimmed().isEmpty()) {
        kind = defaultKind(city);
        m_database.execute(QStringLiteral("update studenci set rodzajKonta = :kind where ID = :id"),
                           {{QStringLiteral("kind"), kind}, {QStringLiteral("id"), studentId}});
        outcome.changed = true;
    }

    QString number;
    QString withCountryCode;
    // A city with a fixed account takes precedence over the kind.
    if (const BankAccountSettings::FixedAccount *fixed = settings.fixedAccountOf(city)) {
        if (fixed->withCountryCode.isEmpty())
            return refused(outcome, QStringLiteral("W ustawieniach brak stałego konta dla miasta %1 (KontaBankowe).")
                                        .arg(city));
        number = fixed->withoutCountryCode;
        withCountryCode = fixed->withCountryCode;
    } else {
        // Kinds 3 and up have no prefix outside their cities. For an out-of-range kind,
        // `labels().value` gives an empty label.
        if (kind < 0 || kind >= AccountKinds::individualKinds)
            return refused(outcome, QStringLiteral("Rodzaj konta „%1” nie ma numerów indywidualnych, a stałe konta "
                                                   "mają tylko plany w miastach %2.")
                                        .arg(AccountKinds::labels().value(kind), cityList(settings)));
        const QString &prefix = settings.prefixes[size_t(kind)];
        if (!isDigits(prefix, prefixLength))
            return refused(outcome, QStringLiteral("W ustawieniach brak prefiksu kont rodzaju „%1” (KontaBankowe/%2).")
                                        .arg(AccountKinds::labels().value(kind), BankAccountSettings::prefixKey(kind)));
        if (!AccountNumber::isDigits(album) || album.size() > albumLength)
            return refused(outcome,
                           QStringLiteral("Numer albumu %1 nie jest liczbą najwyżej dwunastocyfrową.").arg(album));
        // Example: album "1234" is padded to "000000001234" after the 12-digit prefix. The 24
        // digits get their check digits and are grouped as "CC SSSS SSSS PPPP AAAA AAAA AAAA".
        number = AccountNumber::grouped(
            AccountNumber::withCheckDigits(prefix + album.rightJustified(albumLength, QLatin1Char('0'))));
        // Stored as "PL" followed by the grouped number, which is the form resetRetired's pattern
        // searches.
        withCountryCode = polandCode + number;
    }
    m_database.execute(QStringLiteral("update studenci set konto = :konto where ID = :id"),
                       {{QStringLiteral("konto"), withCountryCode}, {QStringLiteral("id"), studentId}});
    outcome.number = number;
    outcome.changed = true;
    return outcome;
}
