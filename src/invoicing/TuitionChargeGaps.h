#pragma once

#include <QList>
#include <QString>

class Database;

// "Spójność obciążeń" of the diagnostics page: every active student (status 0)
// should have a monthly tuition charge "Czesne - rata z <month> <year>" in
// each of the 36 months from the due month of the student's earliest charge.
class TuitionChargeGaps
{
public:
    struct Gap
    {
        QString album;
        QString imie;
        QString nazwisko;
        // "Czesne - rata z 3 2025"
        QString title;

        // The page's list: album + " " + title.
        QString listLine() const;
        // The report window's line: imie + " " + nazwisko + " " + album + " " + title.
        QString reportLine() const;
    };

    static QString reportHeading() { return QStringLiteral("Raport braków w obciążeniach"); }
    static constexpr int months = 36;

    explicit TuitionChargeGaps(Database &database);

    // By student in identity order, then by month.
    QList<Gap> find();

private:
    Database &m_database;
};
