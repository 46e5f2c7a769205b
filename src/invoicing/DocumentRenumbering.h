#pragma once

#include "invoicing/DocumentKind.h"

#include <QDate>
#include <QString>

class Database;

// "Numerowanie faktur" of the diagnostics page: the documents of one kind
// dated from a day to the end of its year get consecutive numbers in date
// order. For invoices the numbers reserved for the bank payments waiting on
// a document's day are renumbered too, before that day's documents.
class DocumentRenumbering
{
public:
    explicit DocumentRenumbering(Database &database);

    // What the page asks before it starts.
    static QString question(DocumentKind kind, const QDate &from, int firstNumber);
    // "Numer pierwszgo dokumentu:" as typed; 1 when it is not a number.
    static int firstNumber(const QString &typed);
    // What the page shows when it has finished.
    static QString finishedMessage() { return QStringLiteral("Numerowanie zakończone."); }

    // All or nothing; a database error throws DatabaseError and leaves every number as it was.
    void renumber(DocumentKind kind, const QDate &from, int firstNumber);

private:
    Database &m_database;
};
