/*
 * Converts a document to PDF by running LibreOffice headless in a fresh temporary folder, which
 * holds both a private profile and the output. The process is put into its own session, so
 * everything it starts can be killed together when the time limit passes. The PDF is then moved
 * beside the document, replacing an older one.
 */
#include "invoicing/OfficePdfConverter.h"

#include "core/SettingsStore.h"
#include "core/SettingsText.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <csignal>

#include <unistd.h>

namespace {

const QString settingKey = QStringLiteral("Dokumenty/LibreOffice");

QString notFound(const QString &program)
{
    // An empty program name is shown as "soffice", the name looked up on the PATH.
    return QStringLiteral("Nie znaleziono programu LibreOffice (%1), który tworzy pliki PDF. "
                          "Zainstaluj go albo podaj jego ścieżkę w ustawieniu %2.")
        .arg(program.isEmpty() ? QStringLiteral("soffice") : program, settingKey);
}

// The last lines the program wrote, for the message.
QString tail(const QByteArray &output)
{
    // Keeps at most the last three non-empty lines, joined with spaces.
    const QStringList lines = QString::fromLocal8Bit(output).trimmed().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines.mid(std::max<qsizetype>(0, lines.size() - 3)).join(QLatin1Char(' ')).trimmed();
}

} // namespace

OfficePdfConverter::OfficePdfConverter(QString program, std::chrono::milliseconds timeLimit)
    : m_program(std::move(program))
    , m_timeLimit(timeLimit)
{
}

OfficePdfConverter OfficePdfConverter::fromSettings(const QSettings &store)
{
    return OfficePdfConverter(SettingsText::read(store, settingKey, QString()).trimmed());
}

OfficePdfConverter OfficePdfConverter::fromSettings()
{
    return fromSettings(*SettingsStore::open());
}

QString OfficePdfConverter::pdfPathOf(const QString &documentPath)
{
    const QFileInfo document(documentPath);
    return document.dir().filePath(document.completeBaseName() + QStringLiteral(".pdf"));
}

bool OfficePdfConverter::finishesInTime(QProcess &process) const
{
    // Without a callback the wait simply blocks for the whole limit.
    if (!m_whileWaiting)
        return process.waitForFinished(int(m_timeLimit.count()));
    const QDeadlineTimer deadline(m_timeLimit);
    while (!process.waitForFinished(100)) {
        // waitForFinished also returns false for a process that has already stopped. That case
        // counts as finished, and the exit status checks in convert then decide the outcome.
        if (process.state() == QProcess::NotRunning)
            return true;
        if (deadline.hasExpired())
            return false;
        m_whileWaiting();
    }
    return true;
}

QString OfficePdfConverter::convert(const QString &documentPath) const
{
    // An empty setting means a lookup on the PATH; a configured program must also be executable.
    const QString program =
        m_program.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("soffice")) : m_program;
    if (program.isEmpty() || !QFileInfo(program).isExecutable())
        throw Error(notFound(m_program));

    // The folder is removed when convert returns or throws, taking the profile and any stray
    // output with it.
    QTemporaryDir work;
    if (!work.isValid())
        throw Error(QStringLiteral("Nie można utworzyć folderu tymczasowego dla pliku PDF: %1").arg(work.errorString()));
    const QString profile = work.filePath(QStringLiteral("profil"));
    const QString output = work.filePath(QStringLiteral("pdf"));
    const QFileInfo document(documentPath);
    if (!QDir().mkpath(output))
        throw Error(QStringLiteral("Nie można utworzyć folderu tymczasowego dla pliku PDF: %1").arg(output));

    QProcess process;
    // Error output is merged into standard output, so the message tail also shows what LibreOffice
    // reported as errors.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // soffice hands the work to processes of its own; in a group of their
    // own they can all be stopped when the time is up.
    process.setChildProcessModifier([] { ::setsid(); });
    process.start(program, {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile).toString(),
                            QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--nolockcheck"),
                            QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), output,
                            document.absoluteFilePath()});
    if (!process.waitForStarted())
        throw Error(notFound(program));
    if (!finishesInTime(process)) {
        ::kill(-pid_t(process.processId()), SIGKILL);
        // Waits for the killed process to end, so it is collected before the temporary folder is
        // removed.
        process.waitForFinished();
        throw Error(QStringLiteral("LibreOffice nie utworzył pliku PDF w ciągu %1 s; przerwano.")
                        .arg(std::chrono::duration_cast<std::chrono::seconds>(m_timeLimit).count()));
    }
    // LibreOffice names its output after the document's complete base name, which is what this
    // path expects.
    const QString written = QDir(output).filePath(document.completeBaseName() + QStringLiteral(".pdf"));
    // A zero exit code alone is not taken as success; the PDF must also exist.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || !QFileInfo::exists(written)) {
        const QString said = tail(process.readAll());
        throw Error(QStringLiteral("LibreOffice nie utworzył pliku PDF z dokumentu %1%2")
                        .arg(document.fileName(), said.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + said));
    }
    const QString target = pdfPathOf(documentPath);
    // The old PDF is removed only once the new one exists, so a failed conversion leaves it
    // untouched.
    if (QFileInfo::exists(target) && !QFile::remove(target))
        throw Error(QStringLiteral("Nie można zastąpić pliku %1.").arg(target));
    if (!QFile::rename(written, target))
        throw Error(QStringLiteral("Nie można zapisać pliku %1.").arg(target));
    return target;
}
