// The serial generation command inside the test process.

#include "BatchDatabaseFixture.h"

#include "batch/BatchProgram.h"
#include "core/SqlQuery.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Fixture that builds a plan, mode, field and specialisation chain, plus two instalments of 1000
// whose name columns match those rows. Charge generation for a payer placed on that specialisation
// therefore finds a tuition scheme.
class ChargesCommandTest : public BatchDatabaseFixture
{
protected:
    // Both temporary streams are opened before the body runs and closed in the destructor. Every
    // run() in one test writes to the same m_out, so that test compares everything printed during
    // it.
    ChargesCommandTest()
        : m_out(std::tmpfile())
        , m_messages(std::tmpfile())
    {
        setBatchUser(QStringLiteral("wsad"), QStringLiteral("Przebieg nocny"));
        const qint64 city = insert(QStringLiteral("insert into miasta (miasto) values ('Warszawa')"));
        // Each insert returns the new row's id, and that id becomes the next row's foreign key.
        // The four inserts therefore have to stay in this order.
        m_plan = insert(QStringLiteral("insert into plany (NazwaPlanu, idMiasta) values ('W25', %1)").arg(city));
        const qint64 mode =
            insert(QStringLiteral("insert into tryby (NazwaTrybu, [Plan]) values ('Niestacjonarne', %1)").arg(m_plan));
        const qint64 field =
            insert(QStringLiteral("insert into kierunki (NazwaKierunku, Tryb) values ('Zarządzanie', %1)").arg(mode));
        m_specialisation =
            insert(QStringLiteral("insert into specjalnosci (NazwaSpecjalnosci, Kierunek) values ('HR', %1)").arg(field));
        // The two instalments differ only in title. PrintsEachChargeDueFromTheGivenDay expects
        // them in this order, with due dates of its own rather than the stored 2030 date.
        for (const char *tytul : {"1 rata", "2 rata"})
            m_db->execute(QStringLiteral("insert into raty (czesne, data, tytul, lcid, rodzaj, NazwaSpec, NazwaKier, "
                                         "NazwaTryb, kod) values (1000, '2030-01-01', :t, 1045, 0, 'HR', "
                                         "'Zarządzanie', 'Niestacjonarne', '')"),
                          {{QStringLiteral("t"), QString::fromUtf8(tytul)}});
    }
    ~ChargesCommandTest() override
    {
        std::fclose(m_out);
        std::fclose(m_messages);
    }

    qint64 insert(const QString &sql) { return m_db->insertReturningId(sql); }

    // Starts from a plain student made by addStudent(0), then attaches the fixture's
    // specialisation and plan with the given payment kind and contract date. A null QVariant
    // leaves that column null, which the refusal cases rely on.
    int addPayer(const QVariant &rodzaj, const QVariant &contract)
    {
        const int student = addStudent(0);
        m_db->execute(QStringLiteral("update studenci set Specjalnosc= :s, [Plan]= :p, RodzajPlatnosci= :r, "
                                     "DataUmowy= :d where ID= :i"),
                      {{QStringLiteral("s"), m_specialisation},
                       {QStringLiteral("p"), m_plan},
                       {QStringLiteral("r"), rodzaj},
                       {QStringLiteral("d"), contract},
                       {QStringLiteral("i"), student}});
        return student;
    }

    // Counts a student's charges, so a refused command can be shown to have written none.
    int chargeCount(int student)
    {
        return m_db->scalar(QStringLiteral("select count(*) from obciazenia where IDStudenta= :s"),
                            {{QStringLiteral("s"), student}})
            .toInt();
    }

    // Prepends --db and the fixture's database file, so tests pass only the command words. Each
    // call builds a fresh BatchProgram on the shared m_out and m_messages streams.
    int run(const QStringList &arguments)
    {
        return BatchProgram(m_out, m_messages).run(QStringList{QStringLiteral("--db"), databaseFile()} + arguments);
    }

    std::FILE *m_out;
    std::FILE *m_messages;
    // Ids taken from the constructor's inserts; addPayer copies them onto each student.
    qint64 m_plan = 0;
    qint64 m_specialisation = 0;
};

// The payer already holds one charge from addCharge. After the run with --replace-unpaid exactly
// two charges remain, one per instalment, so that older charge is not kept alongside them.
TEST_F(ChargesCommandTest, PrintsEachChargeDueFromTheGivenDay)
{
    const int student = addPayer(0, QDate(2025, 9, 15));
    addCharge(student, m_due, "50.00");

    // --today fixes the reference day, so the printed due dates do not depend on the clock.
    EXPECT_EQ(run({"charges", "generate", "--student", QString::number(student), "--replace-unpaid", "--today",
                   "2026-02-03"}),
              BatchProgram::Success);

    // Ids are read back in ascending order so each one can be matched to the printed line that
    // carries it, since the database assigns them.
    SqlQuery ids = m_db->prepare(QStringLiteral("select IDObciazenia from obciazenia where IDStudenta= :s "
                                                "order by IDObciazenia"));
    ids.bind(QStringLiteral("s"), student).execute();
    QStringList idTexts;
    while (ids.next())
        idTexts.append(ids.text(0));
    ASSERT_EQ(idTexts.size(), 2);
    // Amounts print as text with two decimals, and each line ends with its own newline.
    EXPECT_EQ(contents(m_out),
              QStringLiteral(R"({"id":%1,"title":"1 rata","amount":"1000.00","currency":1045,"due":"2026-02-17","generated":true})"
                             "\n"
                             R"({"id":%2,"title":"2 rata","amount":"1000.00","currency":1045,"due":"2026-04-18","generated":true})"
                             "\n")
                  .arg(idTexts.at(0), idTexts.at(1)));
}

// Three setups must each fail: no contract date, no payment kind, and payment kind 2. Each case
// gets its own messages stream so its text is compared alone, while m_out is shared and must stay
// empty after all three.
TEST_F(ChargesCommandTest, RefusesWithTheProgramsMessageAndWritesNothing)
{
    const struct
    {
        QVariant rodzaj;
        QVariant contract;
        const char16_t *message;
    } cases[] = {
        {0, QVariant(), u"Student nie ma ustawionej daty umowy. Nie mogę naliczyć obciążeń\n"},
        {QVariant(), QDate(2025, 9, 15), u"Brak schematu czesnego do naliczenia\n"},
        {2, QDate(2025, 9, 15), u"Brak schematu czesnego do naliczenia\n"},
    };
    for (const auto &c : cases) {
        std::FILE *messages = std::tmpfile();
        const int student = addPayer(c.rodzaj, c.contract);
        EXPECT_EQ(BatchProgram(m_out, messages)
                      .run({"--db", databaseFile(), "charges", "generate", "--student", QString::number(student)}),
                  BatchProgram::Failed);
        EXPECT_EQ(contents(messages), QString::fromUtf16(c.message));
        // A refused student must be left with no charges at all.
        EXPECT_EQ(chargeCount(student), 0);
        std::fclose(messages);
    }
    EXPECT_TRUE(contents(m_out).isEmpty());
}

// A missing --student, a --today not written as yyyy-MM-dd, and a bare charges are all usage
// errors rather than failures. The joined arguments label any failing case.
TEST_F(ChargesCommandTest, WrongUsage)
{
    for (const QStringList &arguments : {QStringList{"charges", "generate"},
                                         QStringList{"charges", "generate", "--student", "1", "--today", "3.02.2026"},
                                         QStringList{"charges"}})
        EXPECT_EQ(run(arguments), BatchProgram::WrongUsage) << qPrintable(arguments.join(' '));
}

} // namespace
