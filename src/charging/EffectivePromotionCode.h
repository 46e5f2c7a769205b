#pragma once

#include <QList>
#include <QLocale>
#include <QString>

class Database;

// The promotion code whose standard schemes a student is charged by, read
// from the student's `kodprom`: the code itself when it is an active code,
// otherwise the code without its digits (a numbered code followed by the
// student's number, "ABC0007"). A numbered code serves one student per number:
// the number 0, or a number of the code's range already carried by another
// student, gives no promotion. "" is the scheme without promotion.
class EffectivePromotionCode
{
public:
    struct Parts
    {
        QString full;   // kodprom upper-cased
        QString prefix; // without digits
        int number = 0; // after the prefix; 0 when there is none
    };

    static Parts split(const QString &kodprom, const QLocale &locale = QLocale());

    explicit EffectivePromotionCode(Database &database);

    QString of(int studentId, const QString &kodprom);

private:
    struct CodeRow
    {
        bool numerowany = false;
        int nod = 0;
        int ndo = 0;
    };

    // The active rows of the code.
    QList<CodeRow> activeRows(const QString &kod);
    bool heldByAnother(int studentId, const QString &full);

    Database &m_database;
};
