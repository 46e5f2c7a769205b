#pragma once

#include <QString>

#include <optional>

// The parts of one of the four ADO-style connection strings TDBConnect
// builds:
//
//   Provider Name=SQL Server;Data Source=S;Initial Catalog=D;Authentication=Windows;Login Prompt=False
//   Provider Name=SQL Server;Data Source=S;User ID=U;Password=P;Initial Catalog=D;Login Prompt=False
//   Provider Name=SQL Server;Data Source=S;Authentication=Windows;Login Prompt=False
//   Provider Name=SQL Server;Data Source=S;User ID=U;Password=P;Login Prompt=False
//
// Values are not quoted in these strings, so a password may hold ";", "="
// or anything else.  The parser relies on the fixed order of the parts
// instead of splitting on ";": the server runs to the first ";", the user to
// the first ";Password=", and the password to the last ";Initial Catalog="
// (or to the closing ";Login Prompt=False").  The one text it cannot tell
// apart is a password that itself contains ";Initial Catalog=" in a string
// without a database; code holding the settings therefore maps the parts
// directly (TDBConnect::CreateOdbcConnectionString) rather than the text.
struct AdoConnectionString
{
    QString dataSource;
    QString userId;
    QString password;
    QString initialCatalog;
    bool windowsAuthentication = false;

    // The form that fits: Windows authentication when windowsAuthentication
    // holds, the catalog only when it is not empty.
    QString toString() const;

    // Empty when the text is none of the four forms.
    static std::optional<AdoConnectionString> parse(const QString &text);
};
