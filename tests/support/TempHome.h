#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <optional>

// Points ORVENDA_HOME and TMPDIR at fresh temporary folders of their own for
// its lifetime and restores the previous values afterwards.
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
    QTemporaryDir m_temp;
    std::optional<QByteArray> m_previousHome;
    std::optional<QByteArray> m_previousTemp;
};
