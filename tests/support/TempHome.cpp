#include "TempHome.h"

TempHome::TempHome()
    : m_previous(qgetenv("ORVENDA_HOME"))
    , m_hadPrevious(qEnvironmentVariableIsSet("ORVENDA_HOME"))
{
    qputenv("ORVENDA_HOME", m_dir.path().toLocal8Bit());
}

TempHome::~TempHome()
{
    if (m_hadPrevious)
        qputenv("ORVENDA_HOME", m_previous);
    else
        qunsetenv("ORVENDA_HOME");
}
