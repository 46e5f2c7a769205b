#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Points ORVENDA_HOME at a fresh temporary folder for its lifetime and
// restores the previous value afterwards.
class TempHome
{
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome &) = delete;
    TempHome &operator=(const TempHome &) = delete;

    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
    bool m_hadPrevious;
};
