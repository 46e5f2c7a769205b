#pragma once

#include <QString>
#include <QStringList>

// The program's command-line switches: introduced by "-" or "/", anywhere on
// the command line, compared without regard to case.
class CommandLine
{
public:
    explicit CommandLine(QStringList arguments);

    bool hasSwitch(const QString &name) const;

    bool noUpdate() const { return hasSwitch(QStringLiteral("NoUpdate")); }
    bool onlySave() const { return hasSwitch(QStringLiteral("OnlySave")); }
    bool all() const { return hasSwitch(QStringLiteral("All")); }
    bool saldo() const { return hasSwitch(QStringLiteral("Saldo")); }

private:
    QStringList m_arguments;
};
