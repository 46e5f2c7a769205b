#pragma once

#include "core/Database.h"
#include "core/EmbeddedSchema.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <stdexcept>

// The database a benchmark measures, named by its option --db.
namespace BenchDatabase {

inline void addOption(QCommandLineParser &parser, const QString &description)
{
    parser.addOption({QStringLiteral("db"), description, QStringLiteral("FILE")});
}

// The file named by --db; empty after telling on standard error why there is none.
inline QString file(const QCommandLineParser &parser)
{
    const QString named = parser.value(QStringLiteral("db"));
    if (named.isEmpty() || !QFileInfo::exists(named)) {
        std::fprintf(stderr, "--db must name an existing database file\n");
        return {};
    }
    return named;
}

// A copy of the file in `folder`, opened with its schema brought up to date,
// for benchmarks that write: the file given stays as it is.
inline std::unique_ptr<Database> openCopy(const QString &source, const QTemporaryDir &folder)
{
    const QString copy = folder.filePath(QFileInfo(source).fileName());
    if (!QFile::copy(source, copy))
        throw std::runtime_error("cannot copy the database");
    auto database = Database::openSqlite(copy);
    EmbeddedSchema::ensureMain(*database);
    return database;
}

} // namespace BenchDatabase
