/*
 * Checks the conversion of ADO-style connection strings into FreeTDS ODBC strings, both from text
 * and from settings built by TDBFactory. A local parser reads the ODBC result the way a driver
 * would. That lets the tests see which attributes a password actually produces, not just compare
 * text. The hostile-password test sends each password through CreateConnectionString,
 * AdoConnectionString::parse and OdbcConnectionString::fromAdo, and demands the same attribute
 * list every time.
 */
#include "SettingsFixture.h"

#include "core/AdoConnectionString.h"
#include "core/DBConnect.h"
#include "core/DBFactory.h"
#include "core/OdbcConnectionString.h"

#include <QList>
#include <QPair>

namespace {
// Reads an ODBC connection string the way a driver does: attributes split
// on ";", a value in braces runs to the first single "}" and "}}" stands
// for "}".  Returns the attributes in order; a malformed text gives none.
QList<QPair<QString, QString>> odbcAttributes(const QString &text)
{
    QList<QPair<QString, QString>> attributes;
    qsizetype i = 0;
    while (i < text.size()) {
        // A missing "=" anywhere, including stray text after the last ";", makes the whole text
        // malformed.
        const qsizetype equals = text.indexOf('=', i);
        if (equals < 0)
            return {};
        const QString key = text.mid(i, equals - i);
        QString value;
        i = equals + 1;
        if (i < text.size() && text[i] == '{') {
            ++i;
            for (;;) {
                // Running off the end before a closing brace means an unterminated value, so
                // nothing is returned.
                if (i >= text.size())
                    return {};
                // Inside braces "}}" is an escaped brace and is consumed two characters at a time,
                // while a lone "}" closes the value.
                if (text[i] == '}') {
                    if (i + 1 < text.size() && text[i + 1] == '}') {
                        value += '}';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                value += text[i++];
            }
            // After a braced value the next character must be ";" or the end of the text, and
            // anything else is malformed.
            if (i < text.size() && text[i] != ';')
                return {};
        } else {
            const qsizetype end = text.indexOf(';', i);
            // An unbraced value runs to the next ";", or to the end when there is none.
            value = text.mid(i, end < 0 ? -1 : end - i);
            i = end < 0 ? text.size() : end;
        }
        attributes.append({key, value});
        // Skips the ";" that ended this attribute, and at the end of the text it moves i past
        // size, which ends the loop.
        ++i;
    }
    return attributes;
}

QString attribute(const QList<QPair<QString, QString>> &attributes, const QString &key)
{
    for (const auto &[k, v] : attributes)
        if (k == key)
            return v;
    // A distinct marker for an absent key makes a failed lookup visible in the test message.
    return QStringLiteral("<missing>");
}
} // namespace

TEST(OdbcConnectionString, EachFormMapsToFreeTds)
{
    struct Case { QString ado; QString odbc; };
    // Every value is braced, and PORT defaults to 1433 or comes from a ",port" suffix on the data
    // source. A backslash instance name gets no PORT, and "(local)" becomes localhost. Initial
    // Catalog yields DATABASE, and the authentication form chooses Trusted_Connection or UID and
    // PWD.
    const Case cases[] = {
        {"Provider Name=SQL Server;Data Source=srv;Initial Catalog=vTarrowPO;Authentication=Windows;Login Prompt=False",
         "DRIVER={FreeTDS};SERVER={srv};PORT={1433};DATABASE={vTarrowPO};Trusted_Connection=Yes;TDS_Version=7.4;MARS_Connection=Yes;"},
        {"Provider Name=SQL Server;Data Source=srv;User ID=jan;Password=pw;Initial Catalog=vTarrowPO;Login Prompt=False",
         "DRIVER={FreeTDS};SERVER={srv};PORT={1433};DATABASE={vTarrowPO};UID={jan};PWD={pw};TDS_Version=7.4;MARS_Connection=Yes;"},
        {"Provider Name=SQL Server;Data Source=srv;Authentication=Windows;Login Prompt=False",
         "DRIVER={FreeTDS};SERVER={srv};PORT={1433};Trusted_Connection=Yes;TDS_Version=7.4;MARS_Connection=Yes;"},
        {"Provider Name=SQL Server;Data Source=srv;User ID=jan;Password=pw;Login Prompt=False",
         "DRIVER={FreeTDS};SERVER={srv};PORT={1433};UID={jan};PWD={pw};TDS_Version=7.4;MARS_Connection=Yes;"},
        {"Provider Name=SQL Server;Data Source=10.1.2.3,1500;User ID=jan;Password=pw;Login Prompt=False",
         "DRIVER={FreeTDS};SERVER={10.1.2.3};PORT={1500};UID={jan};PWD={pw};TDS_Version=7.4;MARS_Connection=Yes;"},
        {"Provider Name=SQL Server;Data Source=srv\\SQLEXPRESS;Authentication=Windows;Login Prompt=False",
         "DRIVER={FreeTDS};SERVER={srv\\SQLEXPRESS};Trusted_Connection=Yes;TDS_Version=7.4;MARS_Connection=Yes;"},
        {"Provider Name=SQL Server;Data Source=(local);Authentication=Windows;Login Prompt=False",
         "DRIVER={FreeTDS};SERVER={localhost};PORT={1433};Trusted_Connection=Yes;TDS_Version=7.4;MARS_Connection=Yes;"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(OdbcConnectionString::fromAdo(c.ado), c.odbc) << c.ado.toStdString();
}

TEST(OdbcConnectionString, TextOfAnotherShapeGivesNothing)
{
    // Empty text gives an empty result, as do text already in ODBC form and ADO texts lacking
    // Login Prompt, a password for the user, or any authentication form.
    for (const QString ado : {"", "DRIVER={FreeTDS};SERVER=x;", "Provider Name=SQL Server;Data Source=srv",
                              "Provider Name=SQL Server;Data Source=srv;User ID=jan;Login Prompt=False",
                              "Provider Name=SQL Server;Data Source=srv;Initial Catalog=x;Login Prompt=False"})
        EXPECT_EQ(OdbcConnectionString::fromAdo(ado), "") << ado.toStdString();
}

using OdbcFromSettings = SettingsFixture;

TEST_F(OdbcFromSettings, HostilePasswordsReachTheDriverIntactAndAddNoAttributes)
{
    const QString passwords[] = {
        "a;b}c=d",
        "}",
        "}}{",
        "x};UID={sa",
        ";PWD=1;Trusted_Connection=Yes",
        "pw;Initial Catalog=master",
        "pw;Login Prompt=False",
        "ends with;Authentication=Windows",
        "zażółć gęślą jaźń",
    };
    // Auth type "1" must give the user-and-password form, as the expected keys hold UID and PWD
    // and no Trusted_Connection.
    const auto settings = TDBFactory::Create(TDBFactory::Tarrow);
    settings->SetServerName("srv");
    settings->SetUserName("jan");
    settings->SetAuthType("1");
    // No database name is set, so the DATABASE value checked below comes from the factory's
    // settings.
    const QStringList expectedKeys{"DRIVER", "SERVER", "PORT", "DATABASE", "UID", "PWD", "TDS_Version", "MARS_Connection"};
    for (const QString &password : passwords) {
        settings->SetPassword(password);
        const QString ado = settings->CreateConnectionString();
        const auto parts = AdoConnectionString::parse(ado);
        ASSERT_TRUE(parts.has_value()) << ado.toStdString();
        EXPECT_EQ(parts->password, password);
        // parse followed by toString must reproduce the ADO text exactly, so no part of the
        // password is lost or reordered.
        EXPECT_EQ(parts->toString(), ado);

        const QString fromText = OdbcConnectionString::fromAdo(ado);
        // Converting the text and asking the settings for ODBC directly must give the same string.
        EXPECT_EQ(fromText, settings->CreateOdbcConnectionString());
        const auto attributes = odbcAttributes(fromText);
        QStringList keys;
        for (const auto &attribute : attributes)
            keys << attribute.first;
        // The exact key list proves that no piece of a password, such as ";PWD=1" or "};UID={sa",
        // became an extra attribute.
        EXPECT_EQ(keys, expectedKeys) << password.toStdString();
        EXPECT_EQ(attribute(attributes, "PWD"), password);
        EXPECT_EQ(attribute(attributes, "UID"), "jan");
        EXPECT_EQ(attribute(attributes, "DATABASE"), "vTarrowPO");
    }
}

TEST(AdoConnectionString, PasswordRunsToTheClosingPartOfItsForm)
{
    // The password is followed by what looks like an authentication form. The test expects it to
    // stay inside the password, so Windows authentication stays off and no catalog is read.
    const auto parts = AdoConnectionString::parse(
        "Provider Name=SQL Server;Data Source=srv;User ID=jan;Password=a;Authentication=Windows;Login Prompt=False");
    ASSERT_TRUE(parts.has_value());
    EXPECT_FALSE(parts->windowsAuthentication);
    EXPECT_EQ(parts->password, "a;Authentication=Windows");
    EXPECT_EQ(parts->initialCatalog, "");
}
