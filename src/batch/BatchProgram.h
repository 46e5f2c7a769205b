#pragma once

#include <QStringList>

#include <cstdio>

// orvenda-batch as a whole: reads the command line, opens the database as
// the batch user, runs the command of the table and turns the outcome into
// the exit code. Results go to `out`, messages for people to `messages`.
class BatchProgram
{
public:
    enum ExitCode { Success = 0, Failed = 1, WrongUsage = 2 };

    BatchProgram(std::FILE *out, std::FILE *messages);

    // `arguments` without the program's name.
    int run(const QStringList &arguments);

private:
    void print(std::FILE *stream, const QString &text);

    std::FILE *m_out;
    std::FILE *m_messages;
};
