/*
 * Tests reports on promotion codes carried by students. It checks counts per specialisation, for
 * the code alone or for its numbered variants, and saving them as a CSV file in the program
 * folder's tmp directory. It also checks that file names are built so the file always lands in
 * that directory, and the list of students carrying the code.
 */
#include "ChargingFixture.h"

#include "charging/PromotionCodesUsage.h"
#include "core/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class PromotionCodesUsageTest : public ChargingFixture
{
protected:
    PromotionCodesUsageTest()
        : usage(*db)
    {
        finance = int(insert(QStringLiteral("specjalnosci"), {{QStringLiteral("NazwaSpecjalnosci"), QStringLiteral("Finanse")}}));
        accounting = int(insert(QStringLiteral("specjalnosci"),
                                {{QStringLiteral("NazwaSpecjalnosci"), QStringLiteral("Rachunkowość")}}));
    }

    // NumerAlbumu is the first three letters of the surname, so the checks can tell students
    // apart.
    void addStudent(int specjalnosc, const QString &kodprom, const QString &nazwisko = QStringLiteral("Nowak"),
                    const QDate &dataE = QDate(2025, 9, 1))
    {
        insert(QStringLiteral("studenci"), {{QStringLiteral("Specjalnosc"), specjalnosc},
                                            {QStringLiteral("kodprom"), kodprom},
                                            {QStringLiteral("Imie"), QStringLiteral("Anna")},
                                            {QStringLiteral("Nazwisko"), nazwisko},
                                            {QStringLiteral("NumerAlbumu"), nazwisko.left(3)},
                                            {QStringLiteral("DataE"), dataE}});
    }

    // Results are sorted before comparison, so the order lines() returns them in plays no part.
    static QStringList sorted(QStringList lines)
    {
        lines.sort();
        return lines;
    }

    PromotionCodesUsage usage;
    int finance = 0;
    int accounting = 0;
};

TEST_F(PromotionCodesUsageTest, CountsCarriersPerSpecialisation)
{
    // Finance students carry the plain code in two cases and several near-variants that a numbered
    // search must tell apart.
    for (const char *kod : {"KOD", "kod", "KOD0001", "KOD0250", "KOD12", "KODA0001", "KOD_1", "KOD12a", "ABC0001"})
        addStudent(finance, QString::fromLatin1(kod));
    for (const char *kod : {"KOD", "KOD0007", "KOD0008"})
        addStudent(accounting, QString::fromLatin1(kod));
    // A code with LIKE's wildcards in it matches only itself.
    for (const char *kod : {"A_B0001", "AXB0001", "A%0001"})
        addStudent(finance, QString::fromLatin1(kod));

    // Unnumbered counts the code itself regardless of case: 2 in Finanse ("KOD" and "kod").
    // Numbered counts only the code followed by nothing but digits, not the plain code: in Finanse
    // KOD0001, KOD0250 and KOD12, but not KODA0001, KOD_1 or KOD12a. Each line is
    // "count;specialisation".
    const struct
    {
        const char *kod;
        bool numerowany;
        QStringList lines;
    } cases[] = {
        {"KOD", false, {"1;Rachunkowość", "2;Finanse"}},
        {"KOD", true, {"2;Rachunkowość", "3;Finanse"}},
        {"A_B", true, {"1;Finanse"}},
        {"BRAK", false, {}},
        {"BRAK", true, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(sorted(usage.lines(QString::fromUtf8(c.kod), c.numerowany)), c.lines)
            << c.kod << (c.numerowany ? " numbered" : "");
}

TEST_F(PromotionCodesUsageTest, SavesTheLinesInTheTmpFolderUnderTheCodesName)
{
    addStudent(accounting, QStringLiteral("KOD"));
    addStudent(accounting, QStringLiteral("KOD"));

    const QString tmp = QDir(AppPaths::programFolder()).filePath(QStringLiteral("tmp"));
    // The tmp folder must not exist yet, which shows that saveLines creates it.
    ASSERT_FALSE(QFileInfo::exists(tmp));
    const QString path = usage.saveLines(QStringLiteral("KOD"), false);

    EXPECT_EQ(QFileInfo(path).absoluteFilePath(), QDir(tmp).filePath(QStringLiteral("KOD.csv")));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // UTF-8 with a byte order mark, each line ended by CR LF; the two carriers give one line with
    // the count 2.
    EXPECT_EQ(file.readAll(), QByteArray("\xEF\xBB\xBF") + QStringLiteral("2;Rachunkowość\r\n").toUtf8());
}

TEST_F(PromotionCodesUsageTest, FileNamesNeverLeaveTheTmpFolder)
{
    // Every character other than letters, digits, '-' and '_' becomes '_', so slashes,
    // backslashes, dots, colons and blanks cannot form a path. "../../x" turns its six dots and
    // slashes into "______x", an empty code gives "_", and letters with diacritics stay.
    const struct
    {
        const char *kod;
        const char *fileName;
    } cases[] = {
        {"../../x", "______x.csv"},
        {"A/B\\C", "A_B_C.csv"},
        {"/etc/passwd", "_etc_passwd.csv"},
        {"C:\\Windows", "C__Windows.csv"},
        {"..", "__.csv"},
        {"", "_.csv"},
        {"MATURZYŚCI2025", "MATURZYŚCI2025.csv"},
        {"LATO 2026-a_b", "LATO_2026-a_b.csv"},
    };
    const QString tmp = QFileInfo(QDir(AppPaths::programFolder()).filePath(QStringLiteral("tmp"))).absoluteFilePath();
    for (const auto &c : cases) {
        const QString kod = QString::fromUtf8(c.kod);
        EXPECT_EQ(PromotionCodesUsage::fileName(kod), QString::fromUtf8(c.fileName)) << c.kod;
        // Each code is saved for real, and the file sits directly in tmp even when there are no
        // lines to write.
        const QFileInfo saved(usage.saveLines(kod, false));
        EXPECT_EQ(saved.absolutePath(), tmp) << c.kod;
        EXPECT_TRUE(saved.exists()) << c.kod;
    }
}

TEST_F(PromotionCodesUsageTest, ListsTheStudentsCarryingTheCodeNewestFirst)
{
    addStudent(finance, QStringLiteral("KOD"), QStringLiteral("Adamska"), QDate(2024, 3, 1));
    addStudent(accounting, QStringLiteral("KOD"), QStringLiteral("Zieliński"), QDate(2025, 9, 15));
    addStudent(finance, QStringLiteral("KOD0001"), QStringLiteral("Kowal"), QDate(2025, 10, 1));
    addStudent(finance, QStringLiteral("INNY"), QStringLiteral("Wiśniewska"), QDate(2025, 10, 2));

    // Only exact carriers of "KOD" are listed, newest DataE first, so "KOD0001" is left out.
    const QList<PromotionCodesUsage::Student> students = usage.students(QStringLiteral("KOD"));
    ASSERT_EQ(students.size(), 2);
    EXPECT_EQ(students[0].nazwisko, QStringLiteral("Zieliński"));
    EXPECT_EQ(students[0].imie, QStringLiteral("Anna"));
    EXPECT_EQ(students[0].numerAlbumu, QStringLiteral("Zie"));
    EXPECT_EQ(students[0].dataE, QDate(2025, 9, 15));
    EXPECT_EQ(students[1].nazwisko, QStringLiteral("Adamska"));
}

} // namespace
