#pragma once

#include "core/Database.h"
#include "core/EmbeddedSchema.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QVariant>

#include <memory>

// A fresh embedded database in a temporary program folder.
class ChargingFixture : public ::testing::Test
{
protected:
    ChargingFixture()
        : db(Database::openSqlite(home.filePath(QStringLiteral("czesne.db"))))
    {
        EmbeddedSchema::ensureMain(*db);
    }

    // Appends a row of the given columns (names written by the tests themselves); its identity.
    qint64 insert(const QString &table, const QVariantHash &columns)
    {
        QStringList names = columns.keys();
        names.sort();
        QStringList placeholders;
        for (const QString &name : std::as_const(names))
            placeholders.append(QLatin1Char(':') + name);
        return db->insertReturningId(QStringLiteral("insert into %1 (%2) values (%3)")
                                         .arg(table, names.join(QLatin1Char(',')),
                                              placeholders.join(QLatin1Char(','))),
                                     columns);
    }

    QVariant scalar(const QString &sql, const QVariantHash &parameters = {}) { return db->scalar(sql, parameters); }

    TempHome home;
    std::unique_ptr<Database> db;
};
