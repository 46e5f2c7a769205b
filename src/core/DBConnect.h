#pragma once

#include <QString>

#include <memory>

class QSettings;
struct AdoConnectionString;

// Connection settings of one database, kept in the current user's settings
// store under "<installation>/<database>/Baza" (see SettingsStore).  Every
// property reads the store, falling back to the edition's default, and is
// written back the moment it is assigned.
//
// A workstation either uses an embedded SQLite file (the default) or
// Microsoft SQL Server; the connection strings describe the server.
class TDBConnect
{
public:
    enum class TEngine { SQLite, SQLServer };

    virtual ~TDBConnect();
    TDBConnect(const TDBConnect &) = delete;
    TDBConnect &operator=(const TDBConnect &) = delete;

    // The group of this database in the settings store.
    virtual QString GetRegistryKey() const = 0;

    QString ServerName() const;
    void SetServerName(const QString &value);
    // "0" is Windows authentication, any other value SQL Server authentication.
    QString AuthType() const;
    void SetAuthType(const QString &value);
    QString UserName() const;
    void SetUserName(const QString &value);
    QString Password() const;
    void SetPassword(const QString &value);
    QString DatabaseName() const;
    void SetDatabaseName(const QString &value);
    TEngine Engine() const;
    void SetEngine(TEngine value);

    bool OldDB() const { return FOldDB; }

    // ADO-style connection string of the server database.
    QString CreateConnectionString() const;
    // The same without a database; empty when no server is set.
    QString CreateTestConnectionString() const;
    // The ODBC (FreeTDS) string of the server database, built from the
    // settings themselves, so any password survives unchanged.
    QString CreateOdbcConnectionString() const;
    // Whether the database can be reached: for SQLite whether its file can
    // be opened or created, for SQL Server whether the server accepts the
    // login within three seconds.  Never creates a database file.
    bool CheckConnect() const;
    // Writes the defaults of database name, user name, password,
    // authentication and server into the store.
    void SetDefault();

    // The SQLite database file: "<Nazwa>.db" in the program folder, or the
    // name itself when it is an absolute path; empty without a name.
    QString sqliteFilePath() const;

protected:
    TDBConnect();

    // The installation's group under the product: "Lindora" in this edition.
    static QString BaseKey();
    virtual void SetDefaultDatabaseName() = 0;

    bool FOldDB;
    QString FDefDatabaseName;

private:
    QString value(const QString &name, const QString &fallback) const;
    void setValue(const QString &name, const QString &value);
    AdoConnectionString connectionParts(const QString &database) const;

    std::unique_ptr<QSettings> FReg;
    QString FDefServerName;
    QString FDefAuthType;
    QString FDefUserName;
    QString FDefPassword;
};

// Type 1: the main database.
class TDBTarrow final : public TDBConnect
{
public:
    TDBTarrow();
    QString GetRegistryKey() const override;

protected:
    void SetDefaultDatabaseName() override;
};

// Type 2.
class TDBSardelWWW final : public TDBConnect
{
public:
    TDBSardelWWW();
    QString GetRegistryKey() const override;

protected:
    void SetDefaultDatabaseName() override;
};

// Type 3.
class TDBQuell final : public TDBConnect
{
public:
    TDBQuell();
    QString GetRegistryKey() const override;

protected:
    void SetDefaultDatabaseName() override;
};

// Type 4: the web database.
class TDBWWW final : public TDBConnect
{
public:
    TDBWWW();
    QString GetRegistryKey() const override;

protected:
    void SetDefaultDatabaseName() override;
};

// Type 5.
class TDBImport final : public TDBConnect
{
public:
    TDBImport();
    QString GetRegistryKey() const override;

protected:
    void SetDefaultDatabaseName() override;
};
