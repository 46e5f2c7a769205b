#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The command line of orvenda-batch: `[--db FILE] COMMAND [options]`.
// Options are written `--name VALUE` or `--name=VALUE`. Every fault throws
// BatchUsageError with a Polish message, before any database is opened.
class BatchArguments
{
public:
    struct Option
    {
        enum class Kind { Flag, Text, PositiveNumber };
        QString name; // without the leading "--"
        Kind kind = Kind::Flag;
    };

    // `arguments` without the program's name. Reads the options before the
    // command and the command's name; `--help` anywhere asks for the usage text.
    explicit BatchArguments(const QStringList &arguments);

    bool helpRequested() const { return m_helpRequested; }
    // Empty: the database of the settings.
    const QString &databaseFile() const { return m_databaseFile; }
    const QString &command() const { return m_command; }

    // Reads the words after the command against the options it accepts and,
    // when `operandName` is given, the one word it takes besides them.
    // Throws for an unknown or repeated option, a missing or malformed value,
    // a missing operand and a word that is neither.
    void acceptOptions(const QList<Option> &accepted, const QString &operandName = {});

    // Makes the word after the command part of its name ("charges generate");
    // false when there is no such word or it is an option.
    bool takeSubcommand();

    bool isSet(const QString &name) const { return m_values.contains(name); }
    // The text of an option that takes one; empty when it was not given.
    QString text(const QString &name) const { return m_values.value(name); }
    // The value of a PositiveNumber option; 0 when it was not given.
    int number(const QString &name) const { return m_values.value(name).toInt(); }
    // The value of a Text option holding a date YYYY-MM-DD; an invalid date
    // when it was not given. Throws BatchUsageError for any other text.
    QDate date(const QString &name) const;
    // The word the command takes besides its options.
    const QString &operand() const { return m_operand; }

private:
    QString m_databaseFile;
    QString m_command;
    QStringList m_commandWords;
    QHash<QString, QString> m_values;
    QString m_operand;
    bool m_helpRequested = false;
};
