/*
 * Checks how MainDatabase::open handles default embedded settings and a blank database name. It
 * also checks how ServerSchemaCheck sorts a server's missing tables and columns into those that
 * refuse a connection and those that only warn. Each test builds its own TempHome, so the embedded
 * file lands in a folder that test owns. The schema test builds the complete server column map
 * from Schema::mainTables, then removes pieces one at a time and reads compare's findings after
 * each removal.
 */
#include "core/DBConnect.h"
#include "core/Database.h"
#include "core/DatabaseError.h"
#include "core/MainDatabase.h"
#include "core/Schema.h"
#include "core/ServerSchemaCheck.h"
#include "support/TempHome.h"

#include <QFileInfo>
#include <gtest/gtest.h>

TEST(MainDatabase, EmbeddedDefaultIsCreatedInTheProgramFolderWithItsSchema)
{
    // TempHome must live for the whole test, because the file check looks for the database under
    // its folder through filePath.
    TempHome home;
    TDBTarrow settings;
    // Default settings are expected to open an embedded database, and nine rows in statusy show
    // the reference rows were written when it was created.
    auto database = MainDatabase::open(settings);
    EXPECT_TRUE(QFileInfo::exists(home.filePath("vTarrowPO.db")));
    EXPECT_EQ(database->scalar(QStringLiteral("select count(*) from statusy")).toInt(), 9);
}

TEST(MainDatabase, EmbeddedWithoutANameIsRefused)
{
    TempHome home;
    TDBTarrow settings;
    // An empty name must make open throw DatabaseError rather than go on with a nameless database.
    settings.SetDatabaseName(QString());
    EXPECT_THROW(MainDatabase::open(settings), DatabaseError);
}

// A server database shared with the university's other programs: only the
// register's student columns are indispensable.
TEST(ServerSchemaCheck, OnlyMissingStudentColumnsRefuseTheConnection)
{
    // Keys are lower-cased table names, matching the lower-case keys the later removals use, while
    // column names keep their declared case.
    QHash<QString, QSet<QString>> existing;
    for (const Schema::SchemaTable &table : Schema::mainTables()) {
        QSet<QString> &columns = existing[table.name.toLower()];
        for (const Schema::SchemaColumn &column : table.columns)
            columns.insert(column.name);
    }
    // With every declared column present, both lists must come back empty.
    EXPECT_TRUE(ServerSchemaCheck::compare(existing).missingStudentColumns.isEmpty());
    EXPECT_TRUE(ServerSchemaCheck::compare(existing).missingElsewhere.isEmpty());

    // A whole missing table, a missing column elsewhere and a student column the register doesn't
    // read must all land in missingElsewhere only. Order is not checked, so that list is compared
    // as a set.
    existing.remove(QStringLiteral("nieodsetki"));
    existing[QStringLiteral("obciazenia")].remove(QStringLiteral("idtranszy"));
    existing[QStringLiteral("studenci")].remove(QStringLiteral("id_zew")); // not one the register reads
    ServerSchemaCheck::Findings findings = ServerSchemaCheck::compare(existing);
    EXPECT_TRUE(findings.missingStudentColumns.isEmpty());
    const QSet<QString> elsewhere(findings.missingElsewhere.cbegin(), findings.missingElsewhere.cend());
    EXPECT_EQ(elsewhere, QSet<QString>({"studenci.id_zew", "obciazenia.idtranszy", "nieodsetki"}))
        << findings.missingElsewhere.join(", ").toStdString();

    // Only now is a register student column removed, and it must be reported once, in
    // missingStudentColumns and not also in missingElsewhere.
    existing[QStringLiteral("studenci")].remove(QStringLiteral("odsetki"));
    findings = ServerSchemaCheck::compare(existing);
    EXPECT_EQ(findings.missingStudentColumns, QStringList{"studenci.odsetki"});
    EXPECT_FALSE(findings.missingElsewhere.contains("studenci.odsetki"));
    // refusal and warning must each name the items they are given, so the message identifies what
    // the server lacks.
    EXPECT_TRUE(ServerSchemaCheck::refusal(findings.missingStudentColumns).contains("studenci.odsetki"));
    EXPECT_TRUE(ServerSchemaCheck::warning(findings.missingElsewhere).contains("nieodsetki"));
}
