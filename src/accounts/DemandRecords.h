#pragma once

#include "core/Money.h"

#include <QDateTime>
#include <QList>

class Database;

// The payment-demand records of a student (`wezwania`), for the collection
// tab "Windykacja".
class DemandRecords
{
public:
    struct Record
    {
        int id = 0;
        QDateTime data;
        Money naKwote;
    };

    explicit DemandRecords(Database &database);

    QList<Record> of(int studentId);
    // The new record's id.
    int add(int studentId, const QDateTime &data, Money naKwote);
    void change(int studentId, int id, const QDateTime &data, Money naKwote);
    void remove(int studentId, int id);

    // "Nie drukuj na liście do dnia:" of the student (`niedrukuj`, `data`).
    struct NoPrint
    {
        bool enabled = false;
        QDate until;
    };
    NoPrint noPrint(int studentId);
    void setNoPrint(int studentId, const NoPrint &noPrint);

private:
    Database &m_database;
};
