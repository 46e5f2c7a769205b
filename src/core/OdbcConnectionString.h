#pragma once

#include <QString>

struct AdoConnectionString;

// ODBC connection strings for Microsoft SQL Server through FreeTDS.
class OdbcConnectionString
{
public:
    // Maps an ADO-style string of TDBConnect to
    //   DRIVER={FreeTDS};SERVER={host};PORT={port};DATABASE={db};UID={user};PWD={password};TDS_Version=7.4;
    //   MARS_Connection=Yes;
    // Data Source may be "host", "host,port" or "host\instance" (an instance
    // is found by FreeTDS, so no port goes with it).  Windows authentication
    // becomes Trusted_Connection=Yes without UID and PWD.  Every value is
    // enclosed in braces with "}" doubled, so no value can add attributes.
    // Empty when the text is not one of TDBConnect's forms.
    static QString fromAdo(const QString &ado);
    static QString fromParts(const AdoConnectionString &parts);

    // "{value}" with every "}" doubled.
    static QString quoted(const QString &value);
};
