// jpk: the file of a period, and its refusals.

#include "BatchDatabaseFixture.h"

#include "batch/BatchProgram.h"
#include "core/SettingsStore.h"
#include "invoicing/JpkSchemaCheck.h"

#include <QFile>
#include <QSettings>

namespace {

// Fixture with one student, plus one payment and invoice 31, both dated 2025-10-01 and so inside
// the October period used by exportOctober. Taxpayer settings are left to each test.
class JpkCommandTest : public BatchDatabaseFixture
{
protected:
    JpkCommandTest()
    {
        setBatchUser(QStringLiteral("wsad"), QStringLiteral("Przebieg nocny"));
        m_db->execute(QStringLiteral("insert into studenci (Nazwisko, Imie, NumerAlbumu, status) "
                                     "values ('Zięba', 'Łucja', '777', 0)"));
        // One binding :d fills both date columns of the payment and the invoice date.
        const QVariantHash paid{{QStringLiteral("d"), QDate(2025, 10, 1)}};
        m_db->execute(QStringLiteral("insert into wplaty (IDStudenta, Data, DataZaplaty, Kwota, Sposob, lcid) "
                                     "values (1, :d, :d, 550, 'Przelew', 1045)"),
                      paid);
        m_db->execute(QStringLiteral("insert into faktury (IDWplaty, Numer, data) values (1, 31, :d)"), paid);
    }

    // Writes the three settings that the refusal message names, with only the NIP varying. commit
    // stores them before the command reads them.
    void setTaxpayer(const QString &nip)
    {
        const auto store = SettingsStore::open();
        store->setValue(QStringLiteral("JPK/NIP"), nip);
        store->setValue(QStringLiteral("JPK/PelnaNazwa"), QStringLiteral("Akademia Demonstracyjna w Veltranie"));
        store->setValue(QStringLiteral("JPK/NazwaSystemu"), QStringLiteral("Orvenda"));
        SettingsStore::commit(*store);
    }

    CommandRun exportOctober()
    {
        return runCommand({QStringLiteral("jpk"), QStringLiteral("--from"), QStringLiteral("2025-10-01"),
                           QStringLiteral("--to"), QStringLiteral("2025-10-31"), QStringLiteral("--out"), file()});
    }

    QString file() const { return m_home.filePath(QStringLiteral("jpk.xml")); }
};

// A NIP written with dashes is accepted. The file holds one row, passes the schema check, and
// carries the invoice number and the buyer's name.
TEST_F(JpkCommandTest, WritesTheFileOfThePeriod)
{
    setTaxpayer(QStringLiteral("525-000-00-00"));

    const CommandRun run = exportOctober();

    ASSERT_EQ(run.code, BatchProgram::Success) << qPrintable(run.messages);
    EXPECT_EQ(run.out.trimmed(),
              QStringLiteral(R"({"file":"%1","from":"2025-10-01","to":"2025-10-31","rows":1})").arg(file()));
    EXPECT_EQ(jpkSchemaErrors(file()), QString());
    QFile written(file());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(written.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("<tns:DowodSprzedazy>31/777/P/2025</tns:DowodSprzedazy>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<tns:NazwaKontrahenta>Łucja Zięba</tns:NazwaKontrahenta>")));
}

// The cases share one fixture, and only non-null entries write settings. The null case therefore
// has to come first, before any taxpayer exists. A five-digit NIP is rejected, an end before the
// start fails, and a day 32 is a usage error whose message names --to.
TEST_F(JpkCommandTest, RefusesWhatCannotMakeAValidFile)
{
    const struct
    {
        const char *nip; // null: no taxpayer in the settings
        QStringList options;
        int code;
        const char *message;
    } cases[] = {
        {nullptr, {}, BatchProgram::Failed,
         "Brak danych podatnika do pliku JPK w ustawieniach programu (JPK/NIP, JPK/PelnaNazwa, JPK/NazwaSystemu)."},
        {"12345", {}, BatchProgram::Failed, "NIP podatnika w ustawieniach programu (JPK/NIP) nie jest poprawnym numerem NIP"},
        {"5250000000", {QStringLiteral("--to"), QStringLiteral("2025-09-30")}, BatchProgram::Failed,
         "Okres pliku JPK kończy się przed swoim początkiem."},
        {"5250000000", {QStringLiteral("--to"), QStringLiteral("2025-10-32")}, BatchProgram::WrongUsage, "--to"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        if (c.nip)
            setTaxpayer(QString::fromUtf8(c.nip));
        QStringList arguments{QStringLiteral("jpk"), QStringLiteral("--from"), QStringLiteral("2025-10-01"),
                              QStringLiteral("--out"), file()};
        // Empty options fall back to an October end date. Otherwise the case supplies its own
        // --to.
        arguments += c.options.isEmpty() ? QStringList{QStringLiteral("--to"), QStringLiteral("2025-10-31")} : c.options;
        const CommandRun run = runCommand(arguments);
        EXPECT_EQ(run.code, c.code);
        EXPECT_TRUE(run.messages.contains(QString::fromUtf8(c.message))) << qPrintable(run.messages);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_FALSE(QFile::exists(file()));
    }
}

// Drops one option together with its value in each pass, using remove(at, 2). Each pass must be a
// usage error naming the missing option, and no pass may write the file.
TEST_F(JpkCommandTest, EachOptionIsNeeded)
{
    setTaxpayer(QStringLiteral("5250000000"));
    for (const QString &left : {QStringLiteral("--from"), QStringLiteral("--to"), QStringLiteral("--out")}) {
        QStringList arguments{QStringLiteral("jpk"), QStringLiteral("--from"), QStringLiteral("2025-10-01"),
                              QStringLiteral("--to"), QStringLiteral("2025-10-31"), QStringLiteral("--out"), file()};
        const qsizetype at = arguments.indexOf(left);
        arguments.remove(at, 2);
        const CommandRun run = runCommand(arguments);
        EXPECT_EQ(run.code, BatchProgram::WrongUsage);
        EXPECT_TRUE(run.messages.contains(QStringLiteral("Polecenie jpk wymaga opcji %1.").arg(left)))
            << qPrintable(run.messages);
    }
    EXPECT_FALSE(QFile::exists(file()));
}

} // namespace
