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
    struct PaymentRow
    {
        int idplatnika;
        int idodbiorcy;
        int recipientRole;
        int tranche;
        bool withTerm;
        int termDays;
    };
    PaymentDetails details;
    PaymentRow row{};
    {
        SqlQuery payment = database.prepare(QStringLiteral(
            "select IDW, DataZaplaty, DataWystawieniaFaktury, idplatnika, idodbiorcy, tytulOdbiorca, idtranszy, "
            "zterminem, termin, Sposob from wplaty where IDW = :w"));
        payment.bind(QStringLiteral("w"), idw).execute();
        if (!payment.next())
            return details;
        details.idw = payment.toInt(0);
        details.paymentDate = payment.date(1);
        const QDate issued = payment.date(2);
        if (issued.isValid() && issued != details.paymentDate)
            details.issueDate = issued;
        details.form = payment.text(9);
        row = {payment.toInt(3), payment.toInt(4), payment.toInt(5), payment.toInt(6), payment.toBool(7), payment.toInt(8)};
    }
    details.payer = payerName(database, row.idplatnika);
    const QString recipient = payerName(database, row.idodbiorcy);
    if (!recipient.isEmpty())
        details.recipient = recipient + QStringLiteral(" (") + roles.value(row.recipientRole, roles.at(1)) + u')';
    details.tranche = row.tranche > 0 ? database.scalar(QStringLiteral("select nazwa from transze where idtranszy = :t"),
                                                        {{QStringLiteral("t"), row.tranche}})
                                            .toString()
                                      : QString();
    if (details.tranche.isEmpty())
        details.tranche = QStringLiteral("[Wpłata własna]");
    SqlQuery document = database.prepare(
        QStringLiteral("select top 1 Numer, status, data from faktury where IDWplaty = :w "
                       "and (status is null or status in ('N', 'U')) order by IDFaktury"));
    document.bind(QStringLiteral("w"), idw).execute();
    if (document.next()) {
        details.documentNumber = document.text(0);
        details.documentKind = documentKindName(document.text(1));
        details.documentDate = document.date(2);
        if (document.isNull(1) && row.withTerm)
            details.term = QStringLiteral("Termin płatności: ") + QString::number(row.termDays) + QStringLiteral(" dni.");
    }
    return details;
}
