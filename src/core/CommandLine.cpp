/*
 * Keeps the arguments without the program name and answers each switch query by scanning all of
 * them again.
 */
#include "core/CommandLine.h"

CommandLine::CommandLine(QStringList arguments)
    : m_arguments(std::move(arguments))
{
    if (!m_arguments.isEmpty())
        m_arguments.removeFirst(); // the program itself
}

bool CommandLine::hasSwitch(const QString &name) const
{
    for (const QString &argument : m_arguments) {
        // A lone "-" or "/" is skipped; the text after the introducer must equal the whole name,
        // so "-NoUpdateX" does not count as NoUpdate.
        if (argument.size() < 2)
            continue;
        const QChar introducer = argument.front();
        if ((introducer == QLatin1Char('-') || introducer == QLatin1Char('/'))
            && QStringView(argument).mid(1).compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}
