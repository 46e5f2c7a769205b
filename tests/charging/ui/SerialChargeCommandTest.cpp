/*
 * Tests the command that generates a student's scheme charges in one run, against a fixture
 * database. Each test seeds scheme series, a student and sometimes charges, calls the command
 * through `run`, and then counts rows with `count`. The fixture stands in for the user: it answers
 * the unpaid-charges question with `replaceUnpaid` and records every question and warning for the
 * checks.
 */
#include "../GenerationFixture.h"

#include "accounts/ui/Tw_obciazenia.h"
#include "charging/ui/SerialChargeCommand.h"

namespace {

// A fixed moment is passed to every run, so the results never depend on the clock.
const QDateTime now(QDate(2025, 9, 20), QTime(12, 0));

// The user's part: answers the question about unpaid charges and notes what is shown.
class SerialChargeCommandTest : public GenerationFixture
{
protected:
    // Starts from the standard interaction and replaces only `ask` and `warn`. The command
    // therefore gets a scripted yes or no and records its warnings instead of showing boxes. The
    // boolean result is the command's own, false when it refuses or generates nothing.
    bool run(int student, bool onlyScholarships = false)
    {
        UserInteraction interaction = UserInteraction::standard();
        interaction.ask = [this](QWidget *, const QString &, const QString &question) {
            questions.append(question);
            return replaceUnpaid;
        };
        interaction.warn = [this](QWidget *, const QString &, const QString &text) { warnings.append(text); };
        return SerialChargeCommand::run(*db, catalogue(), student, QStringLiteral("Anna"), now, onlyScholarships,
                                        progress, interaction, nullptr);
    }

    // Binds the student to the `:s` placeholder, which every query passed here must use.
    qint64 count(const QString &sql, int student)
    {
        return scalar(sql, {{"s", student}}).toLongLong();
    }

    // Passed to the command by reference as its progress display and kept for the whole test.
    Tw_obciazenia progress;
    // True answers every question with yes, so unpaid charges are removed before the new ones are
    // written.
    bool replaceUnpaid = true;
    QStringList questions;
    QStringList warnings;
};

TEST_F(SerialChargeCommandTest, AsksAboutUnpaidChargesRecordsTheRunAndWritesTheScheme)
{
    addStandardSeries(SchemeKind::Monthly, 3);
    const int student = addStudent();
    addCharge(student, QStringLiteral("Stara rata"), false);
    addCharge(student, QStringLiteral("Zapłacona"), true);

    // The charge added with `false` is the one expected to disappear, and the one added with
    // `true` is expected to stay.
    EXPECT_TRUE(run(student));

    EXPECT_EQ(questions, QStringList{QStringLiteral(
                             "Na koncie studenta Ewa Nowak są obciążenia. Czy chcesz je usunąć, zanim naliczysz nowe?")});
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(' ').toStdString();
    EXPECT_EQ(count(QStringLiteral("select count(*) from obciazenia where IDStudenta = :s and idwez = -7"), student), 3);
    EXPECT_EQ(count(QStringLiteral("select count(*) from obciazenia where IDStudenta = :s and ZaCo = 'Stara rata'"),
                    student),
              0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from obciazenia where IDStudenta = :s and ZaCo = 'Zapłacona'"),
                    student),
              1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from historiaorvenda where ids = :s and co = "
                                   "'[*] Nowe naliczanie obciążeń'"),
                    student),
              1);
}

// Table-driven: each case overrides student fields and says whether a monthly series exists. All
// three must end with exactly one warning and no charges. A payment kind of 7 yields the same
// message as a missing scheme even though a monthly series is present.
TEST_F(SerialChargeCommandTest, ARefusalIsShownAndNothingIsWritten)
{
    const struct
    {
        const char *name;
        QVariantHash student;
        bool scheme;
        const char *warning;
    } cases[] = {
        {"no contract", {{"DataUmowy", QVariant()}}, true, "Student nie ma ustawionej daty umowy. Nie mogę naliczyć obciążeń"},
        {"no scheme", {}, false, "Brak schematu czesnego do naliczenia"},
        {"payment kind unknown", {{"RodzajPlatnosci", 7}}, true, "Brak schematu czesnego do naliczenia"},
    };
    addStandardSeries(SchemeKind::Semester, 2);
    for (const auto &c : cases) {
        warnings.clear();
        if (c.scheme)
            addStandardSeries(SchemeKind::Monthly, 1);
        const int student = addStudent(c.student);
        EXPECT_FALSE(run(student)) << c.name;
        EXPECT_EQ(warnings, QStringList{QString::fromUtf8(c.warning)}) << c.name;
        EXPECT_EQ(count(QStringLiteral("select count(*) from obciazenia where IDStudenta = :s"), student), 0) << c.name;
        // Removes the raty rows whose rodzaj is null or zero between cases, so a series added for
        // one case does not reach the next student.
        db->execute(QStringLiteral("delete from raty where isnull(rodzaj, 0) = 0"));
    }
}

// With the scholarships-only flag set the run reports false and writes no charges, although a
// monthly series exists.
TEST_F(SerialChargeCommandTest, AScholarshipsOnlyUserGeneratesNothing)
{
    addStandardSeries(SchemeKind::Monthly, 2);
    const int student = addStudent();
    EXPECT_FALSE(run(student, true));
    EXPECT_EQ(count(QStringLiteral("select count(*) from obciazenia where IDStudenta = :s"), student), 0);
}

} // namespace
