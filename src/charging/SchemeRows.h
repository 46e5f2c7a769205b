#pragma once

#include "charging/SeriesTitles.h"
#include "charging/TuitionSchemes.h"

#include "core/Money.h"

#include <QList>

class Database;

// Writes the rows of the tuition schemes in `raty`. Each command that adds
// several rows adds all of them or none.
class SchemeRows
{
public:
    explicit SchemeRows(Database &database);

    // Rows of the specialisation's non-standard scheme of that kind (kinds 0–2).
    void addNonStandard(int idspecjalnosci, SchemeKind kind, Money czesne, int lcid,
                        const QList<SeriesTitles::SeriesRow> &rows);
    // Rows of the owner's standard scheme of that kind, with the owner's code.
    void addStandard(const StandardOwner &owner, SchemeKind kind, Money czesne, int lcid,
                     const QList<SeriesTitles::SeriesRow> &rows);
    // Appends copies of the rows: every column but the identity as given.
    void append(const QList<SchemeRow> &rows);

    void change(int idraty, Money czesne, const QDate &data, const QString &tytul, int lcid);
    void remove(int idraty);

private:
    Database &m_database;
};
