/*
 * Tests what Permit answers in three situations: a logged-in user, the batch user set up by
 * LogFull, and an object that took over another's login through assign. It also checks the cleanup
 * of leftover temporary database files. Permission rows are matched by exact name and by the
 * program they belong to.
 */
#include "security/SecurityFixture.h"

#include "core/AppPaths.h"

#include <QDir>
#include <QFile>

class Permissions : public SecurityFixture
{
};

TEST_F(Permissions, AUserHoldsExactlyTheNamedPermissionsOfThisProgram)
{
    User user;
    user.permissions = {"Logowanie", "Studenci", "Tylko stypendia"};
    const int id = addUser(user);
    // A permission of another program does not count.
    db->execute("insert into programs (progname) values ('Inny')");
    db->execute("insert into Permission (iduser, idpername, idprog) values (:id, "
                "(select idpername from PermissionNames where pername = 'Faktury'), "
                "(select idprog from programs where progname = 'Inny'))",
                {{"id", id}});

    auto security = this->security();
    ASSERT_EQ(security->attempt("jkowal", "Haslo123").step, LoginOutcome::Step::LoggedIn);
    EXPECT_TRUE(security->Permit("Studenci"));
    EXPECT_TRUE(security->Permit("Tylko stypendia"));
    // Permission names compare case-sensitively.
    EXPECT_FALSE(security->Permit("studenci"));
    EXPECT_FALSE(security->Permit("Faktury"));
}

TEST_F(Permissions, TheBatchUserHoldsEverythingButTheScholarshipRestriction)
{
    SecuritySettings settings;
    settings.batchLogin = "saldo";
    settings.batchMail = "saldo@uczelnia.edu.pl";
    settings.batchName = "Obliczenia sald";
    auto security = this->security(settings);
    // Before LogFull nobody is logged in, so nothing is permitted.
    EXPECT_FALSE(security->Permit("Faktury"));

    security->LogFull();
    EXPECT_TRUE(security->full());
    EXPECT_TRUE(security->zalogowany());
    EXPECT_TRUE(security->isAdmin());
    EXPECT_TRUE(security->Permit("Faktury"));
    EXPECT_TRUE(security->Permit("Modyfikacja"));
    // This one name is denied to the batch user, while every other name checked is granted.
    EXPECT_FALSE(security->Permit("Tylko stypendia"));
    EXPECT_EQ(security->login(), "saldo");
    EXPECT_EQ(security->mail(), "saldo@uczelnia.edu.pl");
    EXPECT_EQ(security->NazwaUsera(), "Obliczenia sald");
    // The batch user's expiry lies before its LastLogin.
    EXPECT_LT(security->DataWaznosci(), security->LastLogin());
}

TEST_F(Permissions, AssignTakesOverTheLoggedInUser)
{
    User user;
    user.permissions = {"Logowanie", "Wplaty"};
    addUser(user);
    SecuritySettings settings;
    settings.mailDomain = "uczelnia.edu.pl";
    auto startUp = this->security(settings);
    // Built with true where the fixture passes false, and with default settings, so this object's
    // own settings name no mail domain.
    auto dataModule = std::make_unique<TNewSecurity>(opener(), true, SecuritySettings{});

    dataModule->assign(*startUp);
    // assign before any login carries over an empty name.
    EXPECT_TRUE(dataModule->NazwaUsera().isEmpty()) << "nobody logged in yet";

    ASSERT_EQ(startUp->attempt("jkowal", "Haslo123").step, LoginOutcome::Step::LoggedIn);
    dataModule->assign(*startUp);
    EXPECT_EQ(dataModule->NazwaUsera(), "Jan Kowalski");
    EXPECT_EQ(dataModule->login(), "jkowal");
    // The address matches the one built with startUp's domain, although this object's settings
    // have none.
    EXPECT_EQ(dataModule->mail(), "Jan.Kowalski@uczelnia.edu.pl");
    EXPECT_EQ(dataModule->LastLogin(), startUp->LastLogin());
    EXPECT_EQ(dataModule->DataWaznosci(), startUp->DataWaznosci());
    EXPECT_EQ(dataModule->idusera(), startUp->idusera());
    EXPECT_TRUE(dataModule->Permit("Wplaty"));
    EXPECT_FALSE(dataModule->Permit("Faktury"));
    // assign does not carry over city or the zalogowany state.
    EXPECT_TRUE(dataModule->city().isEmpty());
    EXPECT_FALSE(dataModule->zalogowany());
    // The data module's object serves the password change from the desk.
    EXPECT_TRUE(dataModule->changePassword("Haslo123", "abc1234", "abc1234").isEmpty());
}

TEST_F(Permissions, LeftoverTemporaryFilesAreRemovedOnCreationAndAtTheEnd)
{
    // Adb.db through Adb5.db and Adba.db must be removed both when the object is made and when it
    // is destroyed, while Adb6.db is left alone.
    const QDir folder(AppPaths::temporaryFolder());
    const QStringList leftovers{"Adb.db", "Adb2.db", "Adb3.db", "Adb4.db", "Adb5.db", "Adba.db"};
    const auto createAll = [&] {
        for (const QString &name : leftovers + QStringList{"Adb6.db"}) {
            QFile file(folder.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    };
    createAll();
    {
        auto security = this->security();
        for (const QString &name : leftovers)
            EXPECT_FALSE(folder.exists(name)) << name.toStdString();
        // The files are recreated inside the scope so the destructor's removal can be checked.
        createAll();
    }
    for (const QString &name : leftovers)
        EXPECT_FALSE(folder.exists(name)) << name.toStdString();
    EXPECT_TRUE(folder.exists("Adb6.db"));
    QFile::remove(folder.filePath("Adb6.db"));
}
