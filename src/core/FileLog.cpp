#include "core/FileLog.h"

#include "core/AppPaths.h"
#include "core/PolishDates.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    // The long month name is the Polish regional settings' one ("luty"), the
    // same on every workstation whatever its own settings are.
    const QString time = at.toString(QStringLiteral("hh:mm:ss, dd-")) + PolishDates::monthName(at.date().month()).toLower()
        + at.toString(QStringLiteral("-yyyy"));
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
