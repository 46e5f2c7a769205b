/*
 * Tests StudentSearch. It first checks the static rules that classify typed text and build SQL
 * fragments. It then checks the queries behind the search page, the premium list, the find dialog
 * and the status, city and branch filters. Each query runs against students inserted straight into
 * the fixture database. Results are compared as lists of surnames, so the order the search returns
 * is checked too.
 */
#include "AccountFixture.h"

#include "accounts/StudentSearch.h"

#include <QStringList>

namespace {

using Action = StudentSearch::Action;

class StudentSearchTest : public AccountFixture
{
protected:
    // Inserts a student named Jan with the given surname, album and status and returns the new ID.
    int student(const QString &nazwisko, const QString &album, int status)
    {
        return int(m_db->insertReturningId(
            QStringLiteral("insert into studenci (Nazwisko, Imie, NumerAlbumu, status) values (:n, 'Jan', :a, :s)"),
            {{QStringLiteral("n"), nazwisko}, {QStringLiteral("a"), album}, {QStringLiteral("s"), status}}));
    }

    // Keeps the rows' order, so comparisons also check result order.
    static QStringList surnames(const QList<StudentSearch::Row> &rows)
    {
        QStringList names;
        for (const auto &row : rows)
            names << row.nazwisko;
        return names;
    }

    StudentSearch search{*m_db};
};

// From the cases: empty or one-character text is ignored. A whole number of two or more
// characters, -12 included, searches albums. Digits ending in a capital S open that album
// directly. Other text of two or more characters, such as AS, searches surnames.
TEST(StudentSearchRules, TextDecidesWhatTheSearchPageDoes)
{
    const struct
    {
        const char *text;
        Action action;
    } cases[] = {
        {"", Action::Ignore},          {"K", Action::Ignore},          {"7", Action::Ignore},
        {"Ko", Action::SearchSurname}, {"12", Action::SearchAlbum},    {"12345S", Action::OpenAlbum},
        // A small s is no scanner suffix: the text is a surname.
        {"12345s", Action::SearchSurname},
        // -666 stands for "not a number".
        {"-666", Action::SearchSurname}, {"-666S", Action::SearchSurname}, {"-12", Action::SearchAlbum},
        {"S", Action::Ignore},         {"AS", Action::SearchSurname},
    };
    for (const auto &c : cases)
        EXPECT_EQ(StudentSearch::classify(QString::fromUtf8(c.text)), c.action) << c.text;
    // Drops the trailing S to give the album to open.
    EXPECT_EQ(StudentSearch::scannedAlbum(QStringLiteral("12345S")), QStringLiteral("12345"));
}

TEST(StudentSearchRules, StatusConditionAndEscapedPattern)
{
    // Each fragment starts and ends with a space so it can be appended into a WHERE clause; the
    // ticked box limits to status 0.
    EXPECT_EQ(StudentSearch::statusCondition(true), QStringLiteral(" and [status]=0 "));
    EXPECT_EQ(StudentSearch::statusCondition(false), QStringLiteral(" and [status]<>999 "));
    EXPECT_EQ(StudentSearch::prefixPattern(QStringLiteral("Ko")), QStringLiteral("Ko%"));
    // ! is the escape character: %, _, [ and ! itself each get a ! before them, and a final %
    // makes it a prefix match. The apostrophe is left as is, so the pattern has to be bound.
    EXPECT_EQ(StudentSearch::prefixPattern(QStringLiteral("5%_[!'")), QStringLiteral("5!%!_![!!'%"));
}

TEST_F(StudentSearchTest, TwoLettersListSurnamesStartingWithThemActiveOnlyWhileTicked)
{
    student(QStringLiteral("Kowalski"), QStringLiteral("100"), 0);
    student(QStringLiteral("Kozłowska"), QStringLiteral("101"), 3);
    student(QStringLiteral("Nowak"), QStringLiteral("102"), 0);
    student(QStringLiteral("Makowski"), QStringLiteral("103"), 0);

    // A single letter finds nothing even with active-only off.
    EXPECT_TRUE(search.find(QStringLiteral("K"), false).isEmpty());
    EXPECT_EQ(surnames(search.find(QStringLiteral("Ko"), true)), QStringList{QStringLiteral("Kowalski")});
    // Lower-case ko finds both students, so matching ignores case, and the next line shows this
    // holds for Ł as well. Makowski holds ko but not at the start, so it is excluded.
    EXPECT_EQ(surnames(search.find(QStringLiteral("ko"), false)),
              (QStringList{QStringLiteral("Kowalski"), QStringLiteral("Kozłowska")}));
    EXPECT_EQ(surnames(search.find(QStringLiteral("KOZŁ"), false)), QStringList{QStringLiteral("Kozłowska")});
}

TEST_F(StudentSearchTest, WholeNumberSearchesAlbumNumbersAndScannedAlbumFindsTheStudent)
{
    const int kowalski = student(QStringLiteral("Kowalski"), QStringLiteral("12345"), 0);
    student(QStringLiteral("Nowak"), QStringLiteral("12399"), 0);
    student(QStringLiteral("12345s"), QStringLiteral("5"), 0);

    // Album search is a prefix match: 123 finds both 12345 and 12399.
    EXPECT_EQ(surnames(search.find(QStringLiteral("123"), true)),
              (QStringList{QStringLiteral("Kowalski"), QStringLiteral("Nowak")}));
    // find returns nothing for a scanned album. studentWithAlbum resolves it instead and returns 0
    // when no album matches.
    EXPECT_TRUE(search.find(QStringLiteral("12345S"), true).isEmpty());
    EXPECT_EQ(search.studentWithAlbum(StudentSearch::scannedAlbum(QStringLiteral("12345S"))), kowalski);
    EXPECT_EQ(search.studentWithAlbum(QStringLiteral("999")), 0);
    // The surname 12345s shows that a lower-case s keeps the text a surname search.
    EXPECT_EQ(surnames(search.find(QStringLiteral("12345s"), true)), QStringList{QStringLiteral("12345s")});
}

TEST_F(StudentSearchTest, TypedWildcardsAndApostrophesAreTakenLiterally)
{
    student(QStringLiteral("O'Brien"), QStringLiteral("1"), 0);
    student(QStringLiteral("K_x"), QStringLiteral("2"), 0);
    student(QStringLiteral("Kax"), QStringLiteral("3"), 0);
    student(QStringLiteral("100%"), QStringLiteral("4"), 0);
    student(QStringLiteral("1000"), QStringLiteral("5"), 0);

    EXPECT_EQ(surnames(search.find(QStringLiteral("O'B"), true)), QStringList{QStringLiteral("O'Brien")});
    EXPECT_EQ(surnames(search.find(QStringLiteral("K_"), true)), QStringList{QStringLiteral("K_x")});
    // Typed wildcards must match only themselves: %a misses Kax, [K finds nothing, and 100% does
    // not catch 1000.
    EXPECT_EQ(surnames(search.find(QStringLiteral("%a"), true)), QStringList{});
    EXPECT_EQ(surnames(search.find(QStringLiteral("[K"), true)), QStringList{});
    EXPECT_EQ(surnames(search.find(QStringLiteral("100%"), true)), QStringList{QStringLiteral("100%")});
}

TEST_F(StudentSearchTest, PremiumListHoldsUnacceptedChangesBySurname)
{
    // Inserts a student with status 0 and the three premium columns bound as given.
    const auto premium = [this](const char *name, QVariant premiumFlag, QVariant set, QVariant accepted) {
        m_db->execute(QStringLiteral("insert into studenci (Nazwisko, status, premium, premiumset, premiumakcept) "
                                     "values (:n, 0, :p, :s, :a)"),
                      {{QStringLiteral("n"), QString::fromUtf8(name)},
                       {QStringLiteral("p"), premiumFlag},
                       {QStringLiteral("s"), set},
                       {QStringLiteral("a"), accepted}});
    };
    premium("Zielińska", 1, 1, QVariant());
    premium("Adamski", 1, 1, 0);
    premium("Bąk", 1, 1, 1);
    premium("Cichy", 1, QVariant(), 0);
    premium("Dudek", QVariant(), 1, 0);

    // Only rows with premium and premiumset set and premiumakcept 0 or null are listed, by
    // surname. Bąk is already accepted, Cichy lacks premiumset and Dudek lacks premium.
    EXPECT_EQ(surnames(search.premiumChanges()), (QStringList{QStringLiteral("Adamski"), QStringLiteral("Zielińska")}));
}

TEST_F(StudentSearchTest, DialogFindsBySurnamePrefixOrExactAlbumWithStatusName)
{
    student(QStringLiteral("Kowalski"), QStringLiteral("12345"), 0);
    student(QStringLiteral("Kowalczyk"), QStringLiteral("123"), 3);

    const auto bySurname = search.findForDialog(QStringLiteral("Kowal"), StudentSearch::Criterion::Nazwisko, false);
    ASSERT_EQ(bySurname.size(), 2);
    // Album is matched exactly here, so 123 finds Kowalczyk but not 12345, whereas the surname
    // criterion is a prefix match.
    const auto byAlbum = search.findForDialog(QStringLiteral("123"), StudentSearch::Criterion::NumerAlbumu, false);
    ASSERT_EQ(byAlbum.size(), 1);
    EXPECT_EQ(byAlbum.first().nazwisko, QStringLiteral("Kowalczyk"));
    // status carries a name for the stored number 3, not an empty string.
    EXPECT_FALSE(byAlbum.first().status.isEmpty());
    // With active-only set, Kowalczyk (status 3) is dropped, leaving nothing.
    EXPECT_TRUE(search.findForDialog(QStringLiteral("123"), StudentSearch::Criterion::NumerAlbumu, true).isEmpty());
}

// The plan's name is stored with its city's code letter and shown, as on the
// account page, with the city's name.
TEST_F(StudentSearchTest, PlanIsShownWithItsCityName)
{
    // Z matches no city letter, so that plan is shown as stored, and the student without a plan
    // shows an empty string.
    m_db->execute(QStringLiteral("insert into miasta (miasto, litera) values ('Warszawa', 'W'), ('Kraków', 'K')"));
    const struct
    {
        const char *nazwisko;
        const char *stored; // null: no plan
        const char *shown;
    } cases[] = {
        {"Kowalski", "PO 24/25 W-Jesień", "PO 24/25 Warszawa-Jesień"},
        {"Kozłowska", "PO 25/26 K-Wiosna", "PO 25/26 Kraków-Wiosna"},
        {"Kołodziej", "PO 25/26 Z-Jesień", "PO 25/26 Z-Jesień"},
        {"Kos", nullptr, ""},
    };
    for (const auto &c : cases) {
        // Left empty for the plan-less case, so the student row gets no plan value.
        QVariant planId;
        if (c.stored)
            planId = m_db->insertReturningId(QStringLiteral("insert into plany (NazwaPlanu) values (:n)"),
                                             {{QStringLiteral("n"), QString::fromUtf8(c.stored)}});
        m_db->execute(QStringLiteral("insert into studenci (Nazwisko, status, [Plan]) values (:n, 0, :p)"),
                      {{QStringLiteral("n"), QString::fromUtf8(c.nazwisko)}, {QStringLiteral("p"), planId}});
    }
    for (const auto &c : cases) {
        const QString nazwisko = QString::fromUtf8(c.nazwisko);
        const QList<StudentSearch::Row> page = search.find(nazwisko, true);
        ASSERT_EQ(page.size(), 1) << c.nazwisko;
        EXPECT_EQ(page.first().plan, QString::fromUtf8(c.shown)) << c.nazwisko;
        const QList<StudentSearch::DialogRow> dialog =
            search.findForDialog(nazwisko, StudentSearch::Criterion::Nazwisko, true);
        ASSERT_EQ(dialog.size(), 1) << c.nazwisko;
        EXPECT_EQ(dialog.first().plan, QString::fromUtf8(c.shown)) << c.nazwisko;
    }
}

// Students in plans of two cities (one plan per city, one plan without a
// city) and of several statuses; every surname starts with "Ko".
class StudentSearchFilterTest : public StudentSearchTest
{
protected:
    StudentSearchFilterTest()
    {
        // Statuses are 0 and 3 in Poznań's plan, 0 and 1 in Rzeszów's, and 0 for Kos, whose plan
        // has no city, so no city or branch filter can find him.
        const int poznan = city(QStringLiteral("Poznań"));
        const int rzeszow = city(QStringLiteral("Rzeszów"));
        const int planPoznan = plan(poznan);
        const int planRzeszow = plan(rzeszow);
        const int planNowhere = plan(QVariant());
        inPlan(QStringLiteral("Kowalski"), 0, planPoznan);
        inPlan(QStringLiteral("Kozłowska"), 3, planPoznan);
        inPlan(QStringLiteral("Kołodziej"), 0, planRzeszow);
        inPlan(QStringLiteral("Kot"), 1, planRzeszow);
        inPlan(QStringLiteral("Kos"), 0, planNowhere);
    }

    int city(const QString &name)
    {
        // Every city gets the letter X; the filters match on city names, not letters.
        return int(m_db->insertReturningId(QStringLiteral("insert into miasta (miasto, litera) values (:m, 'X')"),
                                           {{QStringLiteral("m"), name}}));
    }
    int plan(const QVariant &cityId)
    {
        return int(m_db->insertReturningId(QStringLiteral("insert into plany (NazwaPlanu, idMiasta) values ('Plan', :c)"),
                                           {{QStringLiteral("c"), cityId}}));
    }
    void inPlan(const QString &nazwisko, int status, int planId)
    {
        m_db->execute(QStringLiteral("insert into studenci (Nazwisko, status, [Plan]) values (:n, :s, :p)"),
                      {{QStringLiteral("n"), nazwisko}, {QStringLiteral("s"), status}, {QStringLiteral("p"), planId}});
    }
};

TEST_F(StudentSearchFilterTest, StatusCityAndBranchListsNarrowTheSearch)
{
    const struct
    {
        const char *what;
        StudentSearch::Filters filters;
        bool activeOnly;
        QStringList found;
    } cases[] = {
        {"no filter", {}, false, {"Kołodziej", "Kos", "Kot", "Kowalski", "Kozłowska"}},
        {"status", {"Absolwent", {}, {}}, false, {"Kozłowska"}},
        {"status beside the active-only box", {"Absolwent", {}, {}}, true, {}},
        {"status no student has", {"Skreślenie", {}, {}}, false, {}},
        {"city", {{}, "Rzeszów", {}}, false, {"Kołodziej", "Kot"}},
        {"branch", {{}, {}, "Poznań"}, false, {"Kowalski", "Kozłowska"}},
        {"city and active only", {{}, "Poznań", {}}, true, {"Kowalski"}},
        {"city and branch agree", {{}, "Poznań", "Poznań"}, false, {"Kowalski", "Kozłowska"}},
        {"city and branch differ", {{}, "Poznań", "Rzeszów"}, false, {}},
        {"status and branch", {"Archiwum", {}, "Rzeszów"}, false, {"Kot"}},
        {"city not in the table", {{}, "Lublin", {}}, false, {}},
        {"quote in a name is bound", {"x' or 1=1 --", {}, {}}, false, {}},
    };
    // Traced: Absolwent finds only Kozłowska (status 3) and nothing once active-only is on.
    // Archiwum finds Kot (status 1). City and branch each narrow to a plan's city, nothing matches
    // when they name different cities, and results come back in surname order.
    for (const auto &c : cases)
        EXPECT_EQ(surnames(search.find(QStringLiteral("Ko"), c.activeOnly, c.filters)), c.found) << c.what;
}

TEST_F(StudentSearchFilterTest, FilterListsNameStatusesInNumberOrderAndCitiesAlphabetically)
{
    m_db->execute(QStringLiteral("insert into miasta (miasto, litera) values ('Gdańsk', 'G')"));
    // Gdańsk is added last but listed first, so the city names come back sorted.
    EXPECT_EQ(search.cityNames(), QStringList({"Gdańsk", "Poznań", "Rzeszów"}));
    const QStringList statuses = search.statusNames();
    // Nine names read from statusy; position 3 is Absolwent, matching status 3.
    ASSERT_EQ(statuses.size(), 9);
    EXPECT_EQ(statuses.first(), "Student");
    EXPECT_EQ(statuses.at(3), "Absolwent");
}

// A status is the position of its row, not the row's number.
TEST_F(StudentSearchFilterTest, StatusFilterCountsPositionsWhateverTheRowsAreNumbered)
{
    // Renumbering every row keeps their order, so Absolwent still selects status 3 and Student
    // status 0.
    m_db->execute(QStringLiteral("update statusy set idstatusu = idstatusu * 10 + 5"));
    EXPECT_EQ(surnames(search.find(QStringLiteral("Ko"), false, {"Absolwent", {}, {}})), QStringList{"Kozłowska"});
    EXPECT_EQ(surnames(search.find(QStringLiteral("Ko"), false, {"Student", {}, {}})),
              QStringList({"Kołodziej", "Kos", "Kowalski"}));
}

} // namespace
