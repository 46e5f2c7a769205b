/*
 * Checks that TSpecjalnosc::GetUzycie reports how many rows in each referencing table point at one
 * specialisation id, as a list of Uzycie entries that each hold a description and a count. Each
 * test inserts rows with the id bound to the :s parameter and compares the whole returned list,
 * order included. Rows added for specialisation 4 show that another "HR" under a different field
 * is never counted under id 2.
 */
#include "catalogue/CatalogueFixture.h"

// Found by the failure messages through the type's namespace.
void PrintTo(const TSpecjalnosc::Uzycie &use, std::ostream *out)
{
    *out << use.opis.toStdString() << " (" << use.ile << ")";
}

namespace {

using Uzycie = TSpecjalnosc::Uzycie;

// Uses the fixture's database and obiekty. It adds the two specialisation ids the cases compare
// and a helper that binds one of them into an insert.
class SpecialisationUseTest : public CatalogueFixture
{
protected:
    // Specialisation 2 ("HR" of field 1) has no rows anywhere in the fixture;
    // specialisation 4 is another "HR", of field 3.
    static constexpr int hr = 2;
    static constexpr int otherHr = 4;

    // Binds the given id to :s, so one SQL text can insert a row for hr and then for otherHr.
    void insert(const char *sql, int specialisation)
    {
        db->execute(QString::fromUtf8(sql), {{QStringLiteral("s"), specialisation}});
    }
};

TEST_F(SpecialisationUseTest, EachTableKeyedByASpecialisationCountsAsUse)
{
    const struct
    {
        const char *insert;
        const char *opis;
    } cases[] = {
        {"insert into studenci (Nazwisko, Specjalnosc) values ('Nowak', :s)", "studenci"},
        {"insert into raty (idspecjalnosci, czesne, tytul) values (:s, 100, 'Rata 1')", "raty czesnego"},
        {"insert into CzesneSpecjalnosc (idspec, semestr, CzesneS) values (:s, 'II', 2500)", "czesne semestralne"},
        {"insert into przedmiotywykladowcy (idprzedmiotu, idspecjalnosci, semestr) values (1, :s, 'I')",
         "przedmioty z wykładowcami"},
        {"insert into grupycwiczeniowe (nazwa, semestr, idspecjalnosci) values ('G1', 'I', :s)", "grupy ćwiczeniowe"},
    };
    // Every keyed table is emptied before each case, so rows from earlier cases or from the
    // fixture cannot raise the count. The ASSERT below then confirms that hr starts with no use at
    // all.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.opis);
        db->execute(QStringLiteral("delete from studenci"));
        db->execute(QStringLiteral("delete from raty"));
        db->execute(QStringLiteral("delete from CzesneSpecjalnosc"));
        db->execute(QStringLiteral("delete from przedmiotywykladowcy"));
        db->execute(QStringLiteral("delete from grupycwiczeniowe"));
        ASSERT_TRUE(obiekty->Specjalnosci.GetUzycie(hr).isEmpty());
        insert(c.insert, hr);
        // This row uses the same SQL but a different id, so the expected count for hr stays 1.
        insert(c.insert, otherHr);
        EXPECT_EQ(obiekty->Specjalnosci.GetUzycie(hr), (QList<Uzycie>{{QString::fromUtf8(c.opis), 1}}));
    }
}

TEST_F(SpecialisationUseTest, CountsEachKindInAFixedOrder)
{
    insert("insert into raty (idspecjalnosci, czesne, tytul) values (:s, 100, 'Rata')", hr);
    for (int i = 0; i < 3; ++i)
        insert("insert into studenci (Nazwisko, Specjalnosc) values ('Nowak', :s)", hr);
    insert("insert into studenci (Nazwisko, Specjalnosc) values ('Kowal', :s)", otherHr);

    // The raty row was inserted before the students, yet studenci is expected first, so the order
    // comes from the kind of use and not from insertion order.
    EXPECT_EQ(obiekty->Specjalnosci.GetUzycie(hr),
              (QList<Uzycie>{{QStringLiteral("studenci"), 3}, {QStringLiteral("raty czesnego"), 1}}));
    // The fixture itself is expected to give specialisation 1 five przedmiotywykladowcy rows and
    // specialisation 3 none.
    EXPECT_EQ(obiekty->Specjalnosci.GetUzycie(1),
              (QList<Uzycie>{{QStringLiteral("przedmioty z wykładowcami"), 5}}));
    EXPECT_TRUE(obiekty->Specjalnosci.GetUzycie(3).isEmpty());
}

} // namespace
