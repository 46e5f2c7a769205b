#include "core/FileLog.h"

#include "core/AppPaths.h"
#include "core/PolishDates.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringEncoder>

#include <stdexcept>

namespace FileLog {

namespace {
[[noreturn]] void fail(const QString &path, const QString &reason)
{
    throw std::runtime_error(
        QStringLiteral("Nie można zapisać dziennika programu %1: %2").arg(path, reason).toStdString());
}
} // namespace

QString pathFor(const QDate &day)
{
    return AppPaths::programFolder() + QStringLiteral("Log/")
        + QString::number(day.year()).rightJustified(4, QLatin1Char('0')) + QLatin1Char('/')
        + PolishDates::monthName(day.month()) + QLatin1Char('/')
        + QString::number(day.day()) + QStringLiteral("/log.txt");
}

QString entryText(const QDateTime &at, const QString &message)
{
    // The Polish locale is fixed so that every workstation writes the same
    // month name ("lutego") whatever its own system settings are.
    const QString time = QLocale(QLocale::Polish).toString(at, QStringLiteral("hh:mm:ss, dd-MMMM-yyyy"));
    // The entry carries an empty text between the colon and the bracket, so
    // two blanks follow the colon.
    return QStringLiteral("\n\r") + time + QStringLiteral(":  (") + message + QLatin1Char(')');
}

void write(const QString &message, const QDateTime &at)
{
    const QString path = pathFor(at.date());
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        fail(path, QStringLiteral("nie można utworzyć folderu"));

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        fail(path, file.errorString());

    QStringEncoder encoder(QStringConverter::Utf16LE);
    const QByteArray bytes = encoder.encode(entryText(at, message));
    if (file.write(bytes) != bytes.size() || !file.flush())
        fail(path, file.errorString());
}

} // namespace FileLog
