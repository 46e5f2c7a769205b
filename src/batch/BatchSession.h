#pragma once

#include "batch/JsonLinesWriter.h"

#include <QString>

#include <cstdio>
#include <memory>

class Database;
class TdaneDB;

// What a command works with: the data module opened as the installation's
// batch user, the writer of result lines and the stream for messages to people.
// The database is opened when a command first asks for it, so commands that
// need none (words, account-number check) run without one.
class BatchSession
{
public:
    // The embedded database file, or the database of the settings when
    // `databaseFile` is empty. Opening it logs in the batch user; it throws
    // BatchFailure when the file does not exist and DatabaseError when the
    // database cannot be opened.
    BatchSession(const QString &databaseFile, JsonLinesWriter &out, std::FILE *messages);
    ~BatchSession();
    BatchSession(const BatchSession &) = delete;
    BatchSession &operator=(const BatchSession &) = delete;

    TdaneDB &data();
    Database &database();
    // The display name that signs what the commands write.
    QString userName();

    JsonLinesWriter &out() { return m_out; }
    std::FILE *messageStream() { return m_messages; }
    // One line for people on the message stream.
    void message(const QString &text);

private:
    JsonLinesWriter &m_out;
    std::FILE *m_messages;
    QString m_databaseFile;
    std::unique_ptr<TdaneDB> m_data;
};
