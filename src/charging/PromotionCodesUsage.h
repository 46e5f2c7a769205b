#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class Database;

// Who carries a promotion code: the counts per specialisation that "Pokaż
// użycie" saves for a spreadsheet program, and the students of the dialog's
// lower grid.
class PromotionCodesUsage
{
public:
    struct Student
    {
        QString imie;
        QString nazwisko;
        QString numerAlbumu;
        QDate dataE;
    };

    explicit PromotionCodesUsage(Database &database);

    // "count;specialisation name", one line per specialisation. A numbered
    // code counts the students whose code is the code followed by digits
    // (ABC0001), an unnumbered one those who carry the code itself.
    QStringList lines(const QString &kod, bool numerowany);
    // Saves lines() in the folder "tmp" of the program folder as
    // "<code>.csv" (UTF-8, lines ended by CR LF) and returns the file's path.
    // Throws PromotionCodeError when the file cannot be written.
    QString saveLines(const QString &kod, bool numerowany);
    // The file name the code is saved under: every character other than a
    // letter, a digit, "-" or "_" becomes "_", so it never leaves the folder.
    static QString fileName(const QString &kod);

    // The students whose code is `kod`, newest DataE first.
    QList<Student> students(const QString &kod);

private:
    QStringList numberedLines(const QString &kod);

    Database &m_database;
};
