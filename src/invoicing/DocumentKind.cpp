/*
 * Maps each document kind to the SQL fragments and texts that select and label it in faktury.
 * status() is the root that statusValue() and condition() build on. yearScope() and numberScope()
 * join faktury with its payment, limit the dating column to a half-open year range and append the
 * kind's condition.
 */
#include "invoicing/DocumentKind.h"

#include <QDate>

namespace DocumentKinds {

QString status(DocumentKind kind)
{
    switch (kind) {
    case DocumentKind::Invoice:
        // An invoice has no letter; statusValue() stores it as NULL, and the conditions accept
        // NULL or empty.
        return {};
    case DocumentKind::Note:
        return QStringLiteral("N");
    case DocumentKind::Credit:
        return QStringLiteral("U");
    case DocumentKind::Correction:
        return QStringLiteral("K");
    case DocumentKind::NoteCorrection:
        return QStringLiteral("NK");
    }
    // Reached only with a value outside the enumerators.
    return {};
}

QVariant statusValue(DocumentKind kind)
{
    return kind == DocumentKind::Invoice ? QVariant(QMetaType::fromType<QString>()) : QVariant(status(kind));
}

QString condition(DocumentKind kind)
{
    // Written as a function of the column so that a year's documents are
    // found through the date's index, not by scanning every invoice.
    if (kind == DocumentKind::Invoice)
        return QStringLiteral("isnull(status,'')=''");
    return QStringLiteral("status='") + status(kind) + u'\'';
}

bool isCorrection(DocumentKind kind)
{
    return kind == DocumentKind::Correction || kind == DocumentKind::NoteCorrection;
}

QString datingColumn(DocumentKind kind)
{
    // The column is qualified because wplaty, which scope() joins, has a data column of its own.
    return isCorrection(kind) ? QStringLiteral("faktury.data") : QStringLiteral("datazaplaty");
}

QString label(DocumentKind kind)
{
    switch (kind) {
    case DocumentKind::Invoice:
        return QStringLiteral("Faktury");
    case DocumentKind::Note:
        return QStringLiteral("Noty");
    case DocumentKind::Credit:
        return QStringLiteral("Uznanie");
    case DocumentKind::Correction:
        return QStringLiteral("Korekty");
    case DocumentKind::NoteCorrection:
        return QStringLiteral("Korekty not");
    }
    return {};
}

const QList<DocumentKind> &listed()
{
    static const QList<DocumentKind> kinds{DocumentKind::Invoice, DocumentKind::Correction, DocumentKind::Note,
                                           DocumentKind::NoteCorrection, DocumentKind::Credit};
    return kinds;
}

namespace {

QString scope(DocumentKind kind, const QString &kindCondition)
{
    // A range rather than year(column) so that the server can use the date's index.
    const QString dating = datingColumn(kind);
    // The fragment ends with a space so that the caller can append "and numer= …" directly.
    return QStringLiteral(" from faktury inner join wplaty on wplaty.idw=faktury.idwplaty where ") + dating
           + QStringLiteral(" >= :od and ") + dating + QStringLiteral(" < :do and ") + kindCondition + u' ';
}

} // namespace

QString yearScope(DocumentKind kind)
{
    return scope(kind, condition(kind));
}

QString numberScope(DocumentKind kind)
{
    return scope(kind, kind == DocumentKind::Invoice ? QStringLiteral("(status is null or status='')") : condition(kind));
}

QVariantHash yearParameters(int year)
{
    // For 2025, :od is 2025-01-01 and :do is 2026-01-01; the scope's >= and < keep exactly that
    // year.
    return {{QStringLiteral("od"), QDate(year, 1, 1)}, {QStringLiteral("do"), QDate(year + 1, 1, 1)}};
}

} // namespace DocumentKinds
