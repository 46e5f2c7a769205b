#pragma once

#include <QList>
#include <QString>
#include <QVariantHash>

// The kinds of accounting documents in `faktury`, told apart by `status`.
// Each kind has its own number sequence per year.
enum class DocumentKind { Invoice, Note, Credit, Correction, NoteCorrection };

namespace DocumentKinds {

// The status letter: "" (an invoice, stored as NULL), "N", "U", "K", "NK".
QString status(DocumentKind kind);
// The status value to write: NULL for an invoice, else the letter.
QVariant statusValue(DocumentKind kind);
// A correction ('K', 'NK') is dated by its own date, the others by the payment's.
bool isCorrection(DocumentKind kind);
// The where-condition selecting the kind, e.g. "isnull(status,'')=''".
QString condition(DocumentKind kind);
// The column a document's year is read from: `datazaplaty` of the payment,
// or `faktury.data` for the corrections.
QString datingColumn(DocumentKind kind);
// The name in the kind lists ("Faktury", "Korekty", …).
QString label(DocumentKind kind);
// The kind lists' order: "Faktury", "Korekty", "Noty", "Korekty not", "Uznanie".
const QList<DocumentKind> &listed();

// "from faktury inner join wplaty … where" the documents of the kind dated in
// the year given by yearParameters(); the fragments are fixed texts of the kind.
QString yearScope(DocumentKind kind);
// yearScope() for the caller to add "and numer= …": the invoice kind is
// written so that the index on status and number finds the few documents of
// the number, where yearScope() would read the whole year's by date.
QString numberScope(DocumentKind kind);
// :od and :do of yearScope() and numberScope().
QVariantHash yearParameters(int year);

} // namespace DocumentKinds
