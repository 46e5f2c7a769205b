/*
 * Checks OfficePdfConverter, which runs an office program to convert a .docx document into a PDF
 * beside it. Most tests put a shell script named soffice in a temporary home and hand its path to
 * the converter. The script records its arguments, writes a PDF, fails, writes nothing or hangs,
 * so the tests can check the command line, a fresh profile for each run, an error text for each
 * failure, the time limit, the stopping of child processes and the setWhileWaiting callback. One
 * test runs the real LibreOffice on a small generated document.
 */
#include "DocxFixture.h"

#include "invoicing/OfficePdfConverter.h"
#include "support/PdfText.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <csignal>

namespace {

using namespace std::chrono_literals;

class OfficePdfConverterTest : public ::testing::Test
{
protected:
    // Only the scripts receive the document, and they never read it, so placeholder bytes are
    // enough. The real conversion test overwrites it first.
    OfficePdfConverterTest() { writeFile(document, "docx"); }

    static void writeFile(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        // ASSERT_TRUE returns only from this helper, so a failed open is reported while the caller
        // carries on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // A stand-in for soffice running the shell script.
    QString program(const QByteArray &script)
    {
        const QString path = home.filePath(QStringLiteral("soffice"));
        writeFile(path, "#!/bin/sh\n" + script);
        // Only the owner may execute it, which is enough for the converter to start the script.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    QString readFile(const QString &path)
    {
        QFile file(path);
        // A missing file reads as an empty string.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    TempHome home;
    const QString document = home.filePath(QStringLiteral("wezwanie.docx"));
    const QString pdf = home.filePath(QStringLiteral("wezwanie.pdf"));
};

// Writes "<outdir>/<name>.pdf" and records its arguments, one line per conversion.
const QByteArray writesPdf = R"(out=""
for a in "$@"; do
  if [ "$prev" = "--outdir" ]; then out="$a"; fi
  prev="$a"
done
echo "$@" >> "$(dirname "$0")/wywolania"
echo "%PDF nowy" > "$out/$(basename "$prev" .docx).pdf"
)";

TEST_F(OfficePdfConverterTest, PdfIsWrittenBesideTheDocumentWithAProfileOfItsOwnEachTime)
{
    const OfficePdfConverter converter(program(writesPdf));
    // An older PDF already exists, so the check below shows that the conversion replaces it.
    writeFile(pdf, "%PDF stary");
    EXPECT_EQ(converter.convert(document), pdf);
    EXPECT_EQ(readFile(pdf), QStringLiteral("%PDF nowy\n"));
    converter.convert(document);

    const QStringList calls = readFile(home.filePath(QStringLiteral("wywolania"))).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(calls.size(), 2);
    QStringList profiles;
    for (const QString &call : calls) {
        EXPECT_TRUE(call.contains(QStringLiteral("--headless --norestore --nolockcheck --convert-to pdf --outdir ")));
        EXPECT_TRUE(call.endsWith(QFileInfo(document).absoluteFilePath()));
        // The first argument is the user profile, which the command line puts before the
        // conversion options.
        profiles.append(call.section(' ', 0, 0));
    }
    EXPECT_TRUE(profiles[0].startsWith(QStringLiteral("-env:UserInstallation=file:///")));
    // Different profiles on the two runs show that each conversion uses a fresh profile.
    EXPECT_NE(profiles[0], profiles[1]);
}

TEST_F(OfficePdfConverterTest, FailuresKeepTheOlderPdfAndSayWhy)
{
    struct Case
    {
        const char *name;
        QByteArray script;
        std::chrono::milliseconds limit;
        const char *says;
    };
    const Case cases[] = {
        {"fails", "echo 'Error: source file could not be loaded'\nexit 1\n", 10s,
         "LibreOffice nie utworzył pliku PDF z dokumentu wezwanie.docx: Error: source file could not be loaded"},
        {"writes nothing", "exit 0\n", 10s, "LibreOffice nie utworzył pliku PDF z dokumentu wezwanie.docx."},
        {"hangs", "sleep 10\n", 300ms, "LibreOffice nie utworzył pliku PDF w ciągu"},
    };
    // The older PDF is written once and must survive all three failures.
    writeFile(pdf, "%PDF stary");
    for (const Case &c : cases) {
        try {
            OfficePdfConverter(program(c.script), c.limit).convert(document);
            ADD_FAILURE() << c.name;
        } catch (const OfficePdfConverter::Error &error) {
            // Only the start is compared, because the timeout text goes on to give the limit.
            EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith(QString::fromUtf8(c.says))) << error.what();
        }
        EXPECT_EQ(readFile(pdf), QStringLiteral("%PDF stary")) << c.name;
    }
}

TEST_F(OfficePdfConverterTest, MissingProgramIsNamedWithItsSetting)
{
    try {
        OfficePdfConverter(home.filePath(QStringLiteral("brak/soffice"))).convert(document);
        FAIL();
    } catch (const OfficePdfConverter::Error &error) {
        const QString text = QString::fromUtf8(error.what());
        EXPECT_TRUE(text.startsWith(QStringLiteral("Nie znaleziono programu LibreOffice"))) << error.what();
        // The error points the user at the setting where the program path is chosen.
        EXPECT_TRUE(text.contains(QStringLiteral("Dokumenty/LibreOffice"))) << error.what();
    }
}

// LibreOffice is installed with the build's packages: the real conversion of a small document.
TEST_F(OfficePdfConverterTest, LibreOfficeConvertsAWordDocument)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        << "soffice is missing: run scripts/install-deps";
    DocxFixture::write(document,
                       {{QStringLiteral("word/document.xml"),
                         DocxFixture::document("<w:p><w:r><w:t>Wezwanie do zapłaty: 1 234,50 zł</w:t></w:r></w:p>")}});
    // The program path is empty, so the converter has to find soffice itself; the assertion above
    // makes sure it is on the PATH.
    const QString written = OfficePdfConverter(QString()).convert(document);
    EXPECT_EQ(written, pdf);
    EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("Wezwanie do zapłaty: 1 234,50 zł")));
}

} // namespace

TEST_F(OfficePdfConverterTest, AConverterOutOfTimeIsStoppedWithTheProcessesItStarted)
{
    const QString childFile = home.filePath(QStringLiteral("potomek"));
    // The script starts sleep in the background, writes its pid to a file and waits for it, so the
    // child outlives the 500 ms limit.
    const QByteArray script = "sleep 30 &\necho $! > '" + childFile.toUtf8() + "'\nwait\n";
    EXPECT_THROW(OfficePdfConverter(program(script), 500ms).convert(document), OfficePdfConverter::Error);

    const pid_t child = pid_t(readFile(childFile).trimmed().toInt());
    ASSERT_GT(child, 0);
    // Killed: gone, or a zombie until whoever adopted it reaps it.
    const auto gone = [&] {
        // kill with signal 0 only tests whether the process exists; when it fails, the process is
        // gone.
        if (::kill(child, 0) != 0)
            return true;
        const QString stat = readFile(QStringLiteral("/proc/%1/stat").arg(child));
        // The state letter follows the last ')', because the command name in parentheses may
        // itself contain parentheses.
        return stat.section(u')', -1).trimmed().startsWith(u'Z');
    };
    bool stopped = gone();
    // Polls every 20 ms for up to about one second, because a killed process takes time to
    // disappear.
    for (int i = 0; i < 50 && !stopped; ++i) {
        QThread::msleep(20);
        stopped = gone();
    }
    EXPECT_TRUE(stopped);
}

TEST_F(OfficePdfConverterTest, AWindowIsKeptAnsweringWhileLibreOfficeWorksAndStillHasItsTimeLimit)
{
    int waits = 0;
    // The half-second sleep keeps the converter waiting long enough to call the callback at least
    // once.
    OfficePdfConverter slow(program("sleep 0.5\n" + writesPdf));
    slow.setWhileWaiting([&waits] { ++waits; });
    EXPECT_EQ(slow.convert(document), pdf);
    EXPECT_GT(waits, 0);

    OfficePdfConverter hung(program("sleep 10\n"), 300ms);
    // A callback set here must not stop the time limit from ending a hung conversion.
    hung.setWhileWaiting([] {});
    EXPECT_THROW(hung.convert(document), OfficePdfConverter::Error);
}
