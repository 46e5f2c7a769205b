#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QVariant>

class Database;

// The student register: every student in register order with one current
// student, the one every account window shows. Only the keys are read up
// front; the current student's full row is read when it becomes current, so
// opening the register stays fast however many columns the table has.
class StudentRegister : public QObject
{
    Q_OBJECT

public:
    explicit StudentRegister(Database &database, QObject *parent = nullptr);

    // Reads the register again, staying on the same student when it is still there.
    void open();

    int count() const { return int(m_ids.size()); }
    bool isEmpty() const { return m_ids.isEmpty(); }
    // 0-based position of the current student; -1 on an empty register.
    int position() const { return m_position; }
    int currentId() const { return m_position >= 0 ? m_ids.at(m_position) : 0; }
    QList<int> ids() const { return m_ids; }

    bool first() { return moveTo(0); }
    bool last() { return moveTo(count() - 1); }
    bool next() { return moveTo(m_position + 1); }
    bool prior() { return moveTo(m_position - 1); }
    bool isFirst() const { return m_position <= 0; }
    bool isLast() const { return m_position >= count() - 1; }
    // Makes the student current; false when it is not in the register.
    bool locate(int studentId);

    // A column of the current student's row (names compare without regard to
    // case); a null QVariant without a current student or for NULL.
    QVariant value(const QString &column) const;
    // Reads the current student's row again (after a change was saved).
    void refreshCurrent();

signals:
    void currentChanged(int studentId);

private:
    bool moveTo(int position);
    void readCurrentRow();

    Database &m_database;
    QList<int> m_ids;
    QHash<int, int> m_positionById;
    int m_position = -1;
    QHash<QString, QVariant> m_currentRow; // lower-case column name → value
};
