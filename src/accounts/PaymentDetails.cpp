#include "accounts/PaymentDetails.h"

#include "core/Database.h"
#include "core/SqlQuery.h"

namespace {

const QStringList roles{QStringLiteral("Płatnik"), QStringLiteral("Odbiorca"), QStringLiteral("Nabywca")};

QString payerName(Database &database, int idplatnika)
{
    if (idplatnika <= 0)
        return {};
    return database.scalar(QStringLiteral("select nazwa from platnicy where idplatnika = :i"), {{QStringLiteral("i"), idplatnika}})
        .toString();
}

} // namespace

QString PaymentDetails::documentKindName(const QString &status)
{
    if (status.isEmpty())
        return QStringLiteral("Faktura");
    if (status == QStringLiteral("N"))
        return QStringLiteral("Nota odsetkowa");
    if (status == QStringLiteral("U"))
        return QStringLiteral("Nota uznaniowa");
    if (status == QStringLiteral("K"))
        return QStringLiteral("Faktura korygująca");
    if (status == QStringLiteral("NK"))
        return QStringLiteral("Nota korygująca");
    return status;
}

PaymentDetails PaymentDetails::read(Database &database, int idw)
{
    SqlQuery payment = database.prepare(QStringLiteral(
        "select IDW, DataZaplaty, DataWystawieniaFaktury, idplatnika, idodbiorcy, tytulOdbiorca, idtranszy, "
        "zterminem, termin, Sposob from wplaty where IDW = :w"));
    payment.bind(QStringLiteral("w"), idw).execute();
    PaymentDetails details;
    if (!payment.next())
        return details;
    details.idw = payment.toInt(0);
    details.paymentDate = payment.date(1);
    const QDate issued = payment.date(2);
    if (issued.isValid() && issued != details.paymentDate)
        details.issueDate = issued;
    details.payer = payerName(database, payment.toInt(3));
    const QString recipient = payerName(database, payment.toInt(4));
    if (!recipient.isEmpty()) {
        const int role = payment.toInt(5);
        details.recipient = recipient + QStringLiteral(" (") + roles.value(role, roles.at(1)) + u')';
    }
    const int tranche = payment.toInt(6);
    details.tranche = tranche > 0 ? database.scalar(QStringLiteral("select nazwa from transze where idtranszy = :t"),
                                                    {{QStringLiteral("t"), tranche}})
                                        .toString()
                                  : QString();
    if (details.tranche.isEmpty())
        details.tranche = QStringLiteral("[Wpłata własna]");
    details.form = payment.text(9);

    SqlQuery document = database.prepare(
        QStringLiteral("select top 1 Numer, status, data from faktury where IDWplaty = :w "
                       "and (status is null or status in ('N', 'U')) order by IDFaktury"));
    document.bind(QStringLiteral("w"), idw).execute();
    if (document.next()) {
        details.documentNumber = document.text(0);
        details.documentKind = documentKindName(document.text(1));
        details.documentDate = document.date(2);
        if (document.isNull(1) && payment.toBool(7))
            details.term = QStringLiteral("Termin płatności: ") + QString::number(payment.toInt(8)) + QStringLiteral(" dni.");
    }
    return details;
}
