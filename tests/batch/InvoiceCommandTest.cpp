// invoice pdf inside the test process and as the real program.

#include "BatchDatabaseFixture.h"

#include "batch/BatchProgram.h"
#include "support/PdfText.h"

#include <QProcess>

namespace {

// Fixture with one student, one payment of 550 paid on 2025-10-01, a paid charge linked to it, and
// invoice 31 for that payment. The expected title 31/777/P/2025 combines the invoice number, the
// album number and the year.
class InvoiceCommandTest : public BatchDatabaseFixture
{
protected:
    InvoiceCommandTest()
    {
        setBatchUser(QStringLiteral("wsad"), QStringLiteral("Przebieg nocny"));
        m_db->execute(QStringLiteral("insert into studenci (Nazwisko, Imie, NumerAlbumu, status) "
                                     "values ('Zięba', 'Łucja', '777', 0)"));
        m_db->execute(QStringLiteral("insert into wplaty (IDStudenta, Data, DataZaplaty, Kwota, Sposob, lcid) "
                                     "values (1, '2025-10-01', '2025-10-01', 550, 'Przelew', 1045)"));
        m_db->execute(QStringLiteral("insert into obciazenia (IDStudenta, ZaCo, Kwota, IDW, Zaplacone, lcid) "
                                     "values (1, 'Czesne - rata z 10 2025', 550, 1, 1, 1045)"));
        m_db->execute(QStringLiteral("insert into faktury (IDWplaty, Numer, data) values (1, 31, '2025-10-01')"));
    }

    QString pdf() const { return m_home.filePath(QStringLiteral("faktura.pdf")); }
};

// Besides the PDF and its JSON line, the run must set the invoice issue date on the payment.
// RefusesWhatCannotBeWritten shows that date is null beforehand.
TEST_F(InvoiceCommandTest, WritesThePdfAndFixesTheIssueDate)
{
    const CommandRun run =
        runCommand({QStringLiteral("invoice"), QStringLiteral("pdf"), QStringLiteral("--payment"), QStringLiteral("1"),
                    QStringLiteral("--out"), pdf()});
    ASSERT_EQ(run.code, BatchProgram::Success) << qPrintable(run.messages);
    EXPECT_EQ(run.out.trimmed(), QStringLiteral(R"({"payment":1,"file":"%1","title":"Faktura numer: 31/777/P/2025","total":"550.00"})")
                                     .arg(pdf()));
    const QString text = pdfText(pdf());
    EXPECT_TRUE(text.contains(QStringLiteral("Łucja Zięba"))) << qPrintable(text);
    // The total also appears in words, with the grosze as 00/100.
    EXPECT_TRUE(text.contains(QStringLiteral("pięćset pięćdziesiąt złotych 00/100"))) << qPrintable(text);
    EXPECT_FALSE(m_db->scalar(QStringLiteral("select DataWystawieniaFaktury from wplaty where IDW=1")).isNull());
}

// Three refusals: a correction requested where none exists, a payment that does not exist, and
// --duplicate combined with --correction. That last one is a usage error rather than a failure.
// Each must print nothing and leave no PDF behind.
TEST_F(InvoiceCommandTest, RefusesWhatCannotBeWritten)
{
    const struct
    {
        QStringList options;
        int code;
        const char *message;
    } cases[] = {
        {{QStringLiteral("--payment"), QStringLiteral("1"), QStringLiteral("--correction")}, BatchProgram::Failed,
         "Wpłata nie ma korekty do wydrukowania."},
        {{QStringLiteral("--payment"), QStringLiteral("99")}, BatchProgram::Failed,
         "Wpłata nie ma faktury ani noty do wydrukowania."},
        {{QStringLiteral("--payment"), QStringLiteral("1"), QStringLiteral("--correction"), QStringLiteral("--duplicate")},
         BatchProgram::WrongUsage, "Opcje --duplicate i --correction wykluczają się."},
    };
    for (const auto &c : cases) {
        // Labels any failure with the options of the current case.
        SCOPED_TRACE(qPrintable(c.options.join(u' ')));
        const CommandRun run = runCommand(QStringList{QStringLiteral("invoice"), QStringLiteral("pdf"),
                                                      QStringLiteral("--out"), pdf()}
                                          + c.options);
        EXPECT_EQ(run.code, c.code);
        EXPECT_TRUE(run.messages.contains(QString::fromUtf8(c.message))) << qPrintable(run.messages);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_FALSE(QFile::exists(pdf()));
    }
    // Refused before anything was written: the issue date is still open.
    EXPECT_TRUE(m_db->scalar(QStringLiteral("select DataWystawieniaFaktury from wplaty where IDW=1")).isNull());
}

// The real program draws without a display, and Qt's own notices stay off its message stream.
TEST_F(InvoiceCommandTest, TheProgramWritesThePdfWithoutADisplay)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child reads the fixture's home, and so its settings, through this variable.
    environment.insert(QStringLiteral("ORVENDA_HOME"), m_home.path());
    // Removing the platform and display variables leaves the program to pick its own way of
    // drawing without a screen.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ORVENDA_BATCH_EXECUTABLE),
                  {QStringLiteral("--db"), databaseFile(), QStringLiteral("invoice"), QStringLiteral("pdf"),
                   QStringLiteral("--payment"), QStringLiteral("1"), QStringLiteral("--out"), pdf()});
    // A hang fails this assertion after 60 seconds instead of blocking the suite.
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString messages = QString::fromUtf8(process.readAllStandardError());
    EXPECT_EQ(process.exitCode(), 0) << qPrintable(messages);
    // Standard error must be completely empty, not just free of errors.
    EXPECT_TRUE(messages.isEmpty()) << qPrintable(messages);
    EXPECT_TRUE(pdfText(pdf()).contains(QStringLiteral("Faktura numer: 31/777/P/2025")));
}

} // namespace
