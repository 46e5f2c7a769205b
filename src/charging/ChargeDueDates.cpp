/*
 * Works out due dates of tuition charges from a charge's title. Each scheme kind has a rule table;
 * a rule matches when the title contains any of its fragments, case-sensitively, and the last
 * matching rule wins. Its days are added to the contract date or to the base date from baseDate.
 * forTuitionPage counts only from the contract; forStudent may count from the base and uses
 * city-dependent days. Without a match both return the row's own date.
 */
#include "charging/ChargeDueDates.h"

#include <QStringList>

#include <initializer_list>
#include <optional>

namespace ChargeDueDates {

namespace {

enum class From { Contract, Base };

struct Rule
{
    QStringList fragments;
    From from;
    int days;
};

bool matches(const Rule &rule, const QString &title)
{
    for (const QString &fragment : rule.fragments)
        if (title.contains(fragment, Qt::CaseSensitive))
            return true;
    return false;
}

// The last matching rule of the table.
std::optional<Rule> lastMatch(std::initializer_list<Rule> rules, const QString &title)
{
    std::optional<Rule> found;
    // Later rules override earlier ones, so a title matching both the first and the last rule of a
    // table takes the last rule's days.
    for (const Rule &rule : rules)
        if (matches(rule, title))
            found = rule;
    return found;
}

QStringList texts(std::initializer_list<const char16_t *> fragments)
{
    QStringList list;
    for (const char16_t *fragment : fragments)
        list.append(QString::fromUtf16(fragment));
    return list;
}

std::optional<Rule> pageRule(SchemeKind viewed, const QString &title)
{
    switch (viewed) {
    case SchemeKind::Monthly:
        // For example, a Monthly title containing "ata 2" and no other fragment yields the
        // contract date plus 60 days.
        return lastMatch({{texts({u"ata 1"}), From::Contract, 14},
                          {texts({u"ata 2"}), From::Contract, 60},
                          {texts({u"ata 3"}), From::Contract, 120},
                          {texts({u"ata 4"}), From::Contract, 180},
                          {texts({u"pisowe"}), From::Contract, 14}},
                         title);
    case SchemeKind::Semester:
        return lastMatch({{texts({u"ata 1"}), From::Contract, 14},
                          {texts({u"ata 2"}), From::Contract, 120},
                          {texts({u"pisowe"}), From::Contract, 14}},
                         title);
    case SchemeKind::Yearly:
        return lastMatch({{texts({u"roczne"}), From::Contract, 14}, {texts({u"pisowe"}), From::Contract, 14}},
                         title);
    case SchemeKind::SixInstalments:
        // SixInstalments has no page rules, so its titles always keep the row date.
        break;
    }
    return std::nullopt;
}

struct CityDays
{
    int second;
    int third;
    int fourth;
    int semester;
};

CityDays cityDays(const QString &city)
{
    // Two exact city values get their own day sets; any other city gets 74, 120, 180 and 120.
    if (city == QStringLiteral("KQPromo2021"))
        return {44, 74, 104, 74};
    if (city == QStringLiteral("Letnia edycja EMBA"))
        return {30, 60, 90, 120};
    return {74, 120, 180, 120};
}

std::optional<Rule> studentRule(SchemeKind kind, const QString &title, const QString &city)
{
    const CityDays days = cityDays(city);
    const Rule ios{texts({u"IOS"}), From::Contract, 0};
    const Rule certificate{texts({u"ertyfikat"}), From::Contract, 14};
    // enrolment is last in the Monthly, Semester and Yearly tables, so an enrolment fragment
    // overrides an instalment fragment in the same title; SixInstalments does not use it.
    const Rule enrolment{texts({u"pisow", u"ekruta", u"cyjna"}), From::Contract, 1};
    switch (kind) {
    case SchemeKind::Monthly:
        return lastMatch({ios, certificate,
                          {texts({u"ata 1", u"1 Rata", u"1 rata"}), From::Base, 14},
                          {texts({u"ata 2", u"2 Rata", u"2 rata"}), From::Base, days.second},
                          {texts({u"ata 3", u"3 rata", u"3 Rata"}), From::Base, days.third},
                          {texts({u"4 rata", u"ata 4", u"4 Rata"}), From::Base, days.fourth},
                          enrolment},
                         title);
    case SchemeKind::Semester:
        return lastMatch({ios, certificate,
                          {texts({u"ata 1"}), From::Base, 14},
                          {texts({u"ata 2"}), From::Base, days.semester},
                          {texts({u"1 rata"}), From::Base, 14},
                          {texts({u"2 rata"}), From::Base, days.semester},
                          {texts({u"1 Rata"}), From::Base, 14},
                          {texts({u"2 Rata"}), From::Base, days.semester},
                          enrolment},
                         title);
    case SchemeKind::Yearly:
        return lastMatch({ios, certificate,
                          {texts({u"roczn", u"ata 1", u"1 rata", u"1 Rata"}), From::Base, 14},
                          {texts({u"jedno"}), From::Contract, 14},
                          enrolment},
                         title);
    case SchemeKind::SixInstalments:
        return lastMatch({ios, certificate}, title);
    }
    return std::nullopt;
}

} // namespace

QDateTime forTuitionPage(SchemeKind viewed, const QString &title, const QDateTime &contract,
                         const QDateTime &rowDate)
{
    const std::optional<Rule> rule = pageRule(viewed, title);
    return rule ? contract.addDays(rule->days) : rowDate;
}

QDateTime baseDate(const QDateTime &contract, const QString &city, const QDateTime &now)
{
    static const QStringList laterStart = texts({u"Wrocław", u"Rzeszów", u"Poznań", u"Warszawa", u"Przasnysz",
                                                 u"Wąsewo", u"Lublin", u"Kielce", u"Katowice", u"Łódź",
                                                 u"Olsztyn", u"Gdańsk", u"Szczecin"});
    // Cities outside this list count from the contract date; listed ones count from now, but never
    // from earlier than a fixed starting instant.
    if (!laterStart.contains(city))
        return contract;
    const QDateTime earliest(QDate(2021, 8, 18), QTime(0, 0));
    return now > earliest ? now : earliest;
}

QDateTime forStudent(SchemeKind kind, const QString &title, const QDateTime &contract, const QDateTime &base,
                     const QString &city, const QDateTime &rowDate)
{
    const std::optional<Rule> rule = studentRule(kind, title, city);
    if (!rule)
        return rowDate;
    // For example, a Monthly title containing only "ata 2" in a city with the default set yields
    // the base date plus 74 days; a title matching only the IOS rule yields the contract date
    // itself.
    return (rule->from == From::Contract ? contract : base).addDays(rule->days);
}

} // namespace ChargeDueDates
