#pragma once

#include <QString>

#include <functional>
#include <memory>

class TDBConnect;

// Creates the connection settings of a database type.
class TDBFactory
{
public:
    enum DatabaseType : int { Tarrow = 1, SardelWWW = 2, Quell = 3, WWW = 4, Import = 5 };

    // Receives the text and caption of a failure for the user.
    using ErrorReporter = std::function<void(const QString &message, const QString &caption)>;

    // The settings of a type 1–5; null for any other type.  Throws when the
    // settings store cannot be read.
    static std::unique_ptr<TDBConnect> Create(int type);

    // The ADO-style connection string of the type; empty for an unknown
    // type.  A failure is handed to the reporter (or logged as a warning
    // without one) and yields an empty string.
    static QString Connection(int type, const ErrorReporter &reportError = {});

    // The name of the type in the settings window: "TarrowPO", "mWWW",
    // "Quell", "WWW", "Import".
    static QString Label(int type);

    static QString ConnectionErrorText(const QString &details);
    static QString ConnectionErrorCaption();
};
