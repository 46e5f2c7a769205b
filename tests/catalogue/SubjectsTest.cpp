/*
 * Tests the subject-related wrappers on the fixture's obiekty. Przedmioty builds and parses full
 * entry names of the form "subject - kind (form)" and sums semester hours and ECTS points. The
 * other tests cover lecturer names, the language-group lecturer lookup, and the progress messages
 * that TObiekty sends to its callback while it loads each wrapper in turn.
 */
#include "CatalogueFixture.h"

namespace {

using SubjectsTest = CatalogueFixture;

TEST_F(SubjectsTest, EntryFullNamesAndReadingThemBack)
{
    TPrzedmioty &przedmioty = obiekty->Przedmioty;
    // An unknown subject id yields an empty full name.
    EXPECT_EQ(przedmioty.GetPelnaNazwa(1), QStringLiteral("Ekonomia - Wykład (Egzamin)"));
    EXPECT_EQ(przedmioty.GetPelnaNazwa(99), QString());

    struct Case
    {
        const char *full;
        int kind;
        int form;
        const char *subject;
    };
    const Case cases[] = {
        {"Ekonomia - Wykład (Egzamin)", 2, 1, "Ekonomia"},
        {" Prawo - Ćwiczenia (Zaliczenie) ", 1, 2, "Prawo"},
        {"Prawo", -1, -1, "Prawo"},
    };
    // Parsing ignores surrounding spaces. Text with no " - kind (form)" part gives -1 for both
    // ids, and the whole text is taken as the subject name.
    for (const Case &c : cases) {
        const QString full = QString::fromUtf8(c.full);
        EXPECT_EQ(przedmioty.GetIDRodzaju(full), c.kind) << c.full;
        EXPECT_EQ(przedmioty.GetIDZaliczenia(full), c.form) << c.full;
        EXPECT_EQ(przedmioty.GetNazwaPrzedmiotu(full), QString::fromUtf8(c.subject)) << c.full;
    }
}

TEST_F(SubjectsTest, ANewKindIsFoundAfterOneReRead)
{
    // The kind and form rows are inserted behind the wrapper, yet both ids are found, so an
    // unknown name leads to one re-read before the lookup gives up.
    db->execute(QStringLiteral("insert into rodzaj (IDRodzaju, Nazwa) values (3, 'Seminarium')"));
    db->execute(QStringLiteral("insert into zaliczenia (IDZaliczenia, Nazwa) values (3, 'Projekt')"));
    EXPECT_EQ(obiekty->Przedmioty.GetIDRodzaju(QStringLiteral("Prawo - Seminarium (Projekt)")), 3);
    EXPECT_EQ(obiekty->Przedmioty.GetIDZaliczenia(QStringLiteral("Prawo - Seminarium (Projekt)")), 3);
}

TEST_F(SubjectsTest, SemesterTotalsAddTheLargestValuePerSubjectKindAndForm)
{
    // Ekonomia/Wykład/Egzamin twice (30 and 20 hours) counts 30; Ekonomia/Ćwiczenia 15;
    // Prawo with an unset kind does not count.
    EXPECT_EQ(obiekty->Przedmioty.IleGodzinLacznie(1, QStringLiteral("I")), 45);
    EXPECT_EQ(obiekty->Przedmioty.IleECTSLacznie(1, QStringLiteral("I")), 5); // null points skipped
    EXPECT_EQ(obiekty->Przedmioty.IleGodzinLacznie(1, QStringLiteral("II")), 45);
    EXPECT_EQ(obiekty->Przedmioty.IleGodzinLacznie(2, QStringLiteral("I")), 0);
    EXPECT_EQ(obiekty->Przedmioty.GetRodzaj(3), 1);
    EXPECT_EQ(obiekty->Przedmioty.GetRodzaj(99), -1);
}

TEST_F(SubjectsTest, LecturersAndLanguageGroups)
{
    QStringList lecturers;
    obiekty->Wykladowcy.GetListaWykladowcow(lecturers);
    // Lecturers are listed sorted by their display name, title included, and an unknown id gives
    // an empty name.
    EXPECT_EQ(lecturers, (QStringList{QStringLiteral("Anna Adamska"), QStringLiteral("dr Jan Zieliński")}));
    EXPECT_EQ(obiekty->Wykladowcy.GetNazwa(1), QStringLiteral("dr Jan Zieliński"));
    EXPECT_EQ(obiekty->Wykladowcy.GetNazwa(5), QString());

    // Group name and semester compare without regard to case, but the third argument must match:
    // passing 2 gives -1.
    EXPECT_EQ(obiekty->GrupyJ.GetIDLektora(QStringLiteral("angielski b2"), QStringLiteral("i"), 1), 2);
    EXPECT_EQ(obiekty->GrupyJ.GetIDLektora(QStringLiteral("Angielski B2"), QStringLiteral("I"), 2), -1);
}

TEST_F(SubjectsTest, LoadingReportsEveryWrapperInOrder)
{
    QStringList steps;
    // A second TObiekty is built on the same database. Its callback records every progress
    // message, so the test can check their order and that loading completed.
    TObiekty loaded(*db, QStringLiteral("kasia"), [&steps](const QString &step) { steps.append(step); });
    const QStringList expected{
        QStringLiteral("Otwieram bazę trybów..."),       QStringLiteral("Otwieram bazę planów..."),
        QStringLiteral("Otwieram bazę kierunków..."),    QStringLiteral("Otwieram bazę specjalności..."),
        QStringLiteral("Otwieram bazę przedmiotów..."),  QStringLiteral("Otwieram bazę wykładowców..."),
        QStringLiteral("Otwieram bazę studentów..."),    QStringLiteral("Otwieram bazę grup językowych..."),
        QStringLiteral("Otwieram bazę wpłat..."),        QStringLiteral("Otwieram bazę obciążeń...")};
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(loaded.Specjalnosci.GetIlosc(), 4);
    EXPECT_EQ(loaded.Tryby.IleWszystkich(), 3);
}

} // namespace
