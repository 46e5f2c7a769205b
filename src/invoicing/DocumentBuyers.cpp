/*
 * Resolves the buyer printed on each student document in a few batched reads. First the named
 * payers are read, then the students of every document for which no payer was found, and a final
 * pass picks one party per document in the input order. Both reads fill hash maps keyed by id, so
 * documents that share a payer or a student are read once.
 */
#include "invoicing/DocumentBuyers.h"

#include "core/SqlIdChunks.h"

#include <QHash>
#include <QSet>

DocumentBuyers::DocumentBuyers(Database &database)
    : m_database(database)
{
}

ProFormaParty DocumentBuyers::of(const Document &document)
{
    // The list overload returns one party per document, so the single result is always there.
    return of(QList<Document>{document}).constFirst();
}

QList<ProFormaParty> DocumentBuyers::of(const QList<Document> &documents)
{
    QSet<int> payerIds;
    for (const Document &document : documents) {
        // Ids of 0 or below mean no payer and are not looked up.
        if (document.payerId > 0)
            payerIds.insert(document.payerId);
    }
    QHash<int, ProFormaParty> payers;
    SqlIdChunks::read(m_database,
                      QStringLiteral("select idplatnika, nazwa, adres, kod, miasto, nip from platnicy "
                                     "where idplatnika in (%1)"),
                      payerIds.values(), [&payers](const SqlQuery &row) {
                          payers.insert(row.toInt(0), {QString(), row.text(1), row.text(2), row.text(3),
                                                       row.text(4), row.text(5)});
                      });

    QSet<int> studentIds;
    for (const Document &document : documents) {
        // This also catches a payer id whose row is gone, so such a document falls back to its
        // student.
        if (!payers.contains(document.payerId))
            studentIds.insert(document.studentId);
    }
    QHash<int, ProFormaParty> students;
    const auto addStudent = [&students](const SqlQuery &row) {
        students.insert(row.toInt(0), {QString(), row.text(1).trimmed() + u' ' + row.text(2).trimmed(), row.text(3),
                                       row.text(4), row.text(5), QString()});
    };
    const QString studentColumns = QStringLiteral(
        "select ID, Imie, Nazwisko, AdresZameldowania, KodZameldowania, MiastoZameldowania from studenci");
    // More students than one statement takes are read in one pass over the
    // register: a year's documents name tens of thousands, and a statement
    // per few hundred costs more than the pass.
    if (studentIds.size() <= SqlIdChunks::idsPerStatement) {
        SqlIdChunks::read(m_database, studentColumns + QStringLiteral(" where ID in (%1)"), studentIds.values(),
                          addStudent);
    } else {
        SqlQuery query = m_database.prepare(studentColumns);
        query.execute();
        while (query.next()) {
            // The whole register is read here and filtered by the id set.
            if (studentIds.contains(query.toInt(0)))
                addStudent(query);
        }
    }

    QList<ProFormaParty> buyers;
    buyers.reserve(documents.size());
    for (const Document &document : documents) {
        const auto payer = payers.constFind(document.payerId);
        // A student missing from both maps yields a default party with empty texts.
        buyers.append(payer != payers.cend() ? *payer : students.value(document.studentId));
    }
    return buyers;
}
