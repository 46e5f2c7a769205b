#include "invoicing/CorrectionDates.h"

#include "core/Database.h"
#include "core/SqlQuery.h"
#include "invoicing/PaymentDocuments.h"

CorrectionDates::CorrectionDates(Database &database)
    : m_database(database)
{
}

int CorrectionDates::correctionOf(int paymentId)
{
    PaymentDocuments documents(m_database);
    for (DocumentKind kind : {DocumentKind::NoteCorrection, DocumentKind::Correction}) {
        if (const auto document = documents.documentOf(paymentId, kind))
            return document->idFaktury;
    }
    return 0;
}

std::optional<CorrectionDates::Dates> CorrectionDates::of(int paymentId)
{
    const int documentId = correctionOf(paymentId);
    if (documentId == 0)
        return std::nullopt;
    SqlQuery query = m_database.prepare(QStringLiteral("select data, datawyplaty from faktury where IDFaktury = :id"));
    query.bind(QStringLiteral("id"), documentId).execute();
    if (!query.next())
        return std::nullopt;
    return Dates{query.date(0), query.date(1)};
}

bool CorrectionDates::setIssued(int paymentId, const QDate &day)
{
    return store(paymentId, QStringLiteral("data"), day);
}

bool CorrectionDates::setPaidOut(int paymentId, const QDate &day)
{
    return store(paymentId, QStringLiteral("datawyplaty"), day);
}

bool CorrectionDates::store(int paymentId, const QString &column, const QDate &day)
{
    const int documentId = correctionOf(paymentId);
    if (documentId == 0)
        return false;
    // `column` is one of this class's own two names.
    m_database.execute(QStringLiteral("update faktury set %1 = :day where IDFaktury = :id").arg(column),
                       {{QStringLiteral("day"), day}, {QStringLiteral("id"), documentId}});
    return true;
}
