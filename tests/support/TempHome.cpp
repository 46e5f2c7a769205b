#include "TempHome.h"

namespace {

// The variable's value, or nothing when it is not set.
std::optional<QByteArray> variable(const char *name)
{
    if (!qEnvironmentVariableIsSet(name))
        return std::nullopt;
    return qgetenv(name);
}

void restore(const char *name, const std::optional<QByteArray> &value)
{
    if (value)
        qputenv(name, *value);
    else
        qunsetenv(name);
}

} // namespace

TempHome::TempHome()
    : m_previousHome(variable("ORVENDA_HOME"))
    , m_previousTemp(variable("TMPDIR"))
{
    qputenv("ORVENDA_HOME", m_dir.path().toLocal8Bit());
    // Test processes run side by side; files the program writes to the
    // user's temporary folder must not meet those of another test.
    qputenv("TMPDIR", m_temp.path().toLocal8Bit());
}

TempHome::~TempHome()
{
    restore("TMPDIR", m_previousTemp);
    restore("ORVENDA_HOME", m_previousHome);
}
