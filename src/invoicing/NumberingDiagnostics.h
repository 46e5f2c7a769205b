#pragma once

#include "invoicing/DocumentKind.h"

#include <QList>
#include <QString>
#include <QStringList>

class Database;

// "Sprawdź" of the diagnostics page: the gaps and repeats in one year's
// numbers of one kind. Reserved numbers (`poczekalnia`) count as used.
class NumberingDiagnostics
{
public:
    struct Report
    {
        // "Największy numer:"; 1 without documents.
        int largest = 1;
        // "Brakujące numery": 1..largest neither used nor reserved.
        QList<int> missing;
        // "Numery powtarzajace się": "2 (3)", the count one higher when the
        // number is also reserved.
        QStringList repeated;

        bool consistent() const { return missing.isEmpty() && repeated.isEmpty(); }
        // "Numery dokumentów są spójne." or "Brak spójnosci danych.".
        QString message() const;
    };

    explicit NumberingDiagnostics(Database &database);

    Report check(int year, DocumentKind kind);

private:
    Database &m_database;
};
