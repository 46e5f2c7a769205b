/*
 * Adds and deletes payments on a student's account, printing each payment as one line. The add
 * command validates its options, checks the number as the number dialog does, and then lets
 * PaymentEntry add the payment. The delete command builds the payment's line before PaymentEntry
 * removes it. Both use paymentLine, which reads the payment row, the student's album number, the
 * payment's own document and the charges PaymentEntry reports as settled by it. Refusals and a
 * taken number become a BatchFailure, and nothing is printed then.
 */
#include "batch/PaymentCommand.h"

#include "accounts/PaymentEntry.h"
#include "batch/BatchArguments.h"
#include "batch/BatchErrors.h"
#include "batch/BatchSession.h"
#include "batch/DocumentKindNames.h"
#include "core/CurrencyFormat.h"
#include "core/Database.h"
#include "core/SqlQuery.h"
#include "invoicing/DocumentNumberTaken.h"
#include "invoicing/DocumentNumberText.h"
#include "invoicing/DocumentNumbering.h"
#include "invoicing/PaymentDocuments.h"

#include <QStringList>

namespace PaymentCommand {

namespace {

// These are the accepted --method names, and the first one, Przelew, is the default.
const QStringList methods{QStringLiteral("Przelew"), QStringLiteral("Gotówka"), QStringLiteral("Kompensata")};

// Used for every option the two commands require, and the message names both the command and the
// option.
void require(const BatchArguments &arguments, const char *command, const char *option)
{
    if (!arguments.isSet(QString::fromLatin1(option)))
        throw BatchUsageError(QStringLiteral("Polecenie %1 wymaga opcji --%2.")
                                  .arg(QString::fromLatin1(command), QString::fromLatin1(option)));
}

QList<int> chargeIds(const BatchArguments &arguments)
{
    const QString text = arguments.text(QStringLiteral("charges"));
    QList<int> ids;
    // Splits on commas and trims each word, so "3, 5,8" gives 3, 5 and 8. An empty word, a
    // non-number or an id of 0 or less is a usage error that quotes the whole text. The order is
    // kept as given.
    for (const QString &word : text.split(u',')) {
        bool ok = false;
        const int id = word.trimmed().toInt(&ok);
        if (!ok || id <= 0)
            throw BatchUsageError(
                QStringLiteral("Opcja --charges wymaga identyfikatorów obciążeń oddzielonych przecinkami, podano „%1”.")
                    .arg(text));
        ids.append(id);
    }
    return ids;
}

DocumentKind paymentKind(const BatchArguments &arguments)
{
    // Without --kind the payment is an invoice. Correction kinds are known names but are refused
    // here, along with unknown ones.
    if (!arguments.isSet(QStringLiteral("kind")))
        return DocumentKind::Invoice;
    const QString name = arguments.text(QStringLiteral("kind"));
    const std::optional<DocumentKind> kind = DocumentKindNames::find(name);
    if (!kind || DocumentKinds::isCorrection(*kind))
        throw BatchUsageError(QStringLiteral("Opcja --kind przyjmuje invoice, note albo credit, podano „%1”.").arg(name));
    return *kind;
}

QString method(const BatchArguments &arguments)
{
    if (!arguments.isSet(QStringLiteral("method")))
        return methods.first();
    const QString name = arguments.text(QStringLiteral("method"));
    if (!methods.contains(name))
        throw BatchUsageError(
            QStringLiteral("Opcja --method przyjmuje Przelew, Gotówka albo Kompensata, podano „%1”.").arg(name));
    return name;
}

// Reads the payment by its IDW, and a missing payment fails before anything is written. The left
// join still reads a payment whose student row is absent.
JsonLinesWriter::Line paymentLine(Database &database, PaymentEntry &entry, int paymentId)
{
    SqlQuery payment = database.prepare(
        QStringLiteral("select wplaty.ZaCo, wplaty.Kwota, wplaty.lcid, wplaty.DataZaplaty, studenci.NumerAlbumu "
                       "from wplaty left join studenci on studenci.ID=wplaty.IDStudenta where wplaty.IDW= :w"));
    payment.bind(QStringLiteral("w"), paymentId).execute();
    if (!payment.next())
        throw BatchFailure(QStringLiteral("Nie ma wpłaty o identyfikatorze %1.").arg(paymentId));
    JsonLinesWriter::Line line;
    line.add("id", paymentId)
        .add("title", payment.text(0))
        .add("amount", payment.money(1))
        .add("currency", payment.isNull(2) ? defaultCurrencyLcid : payment.toInt(2));
    const QDate paid = payment.date(3);
    const QString album = payment.text(4);
    // This query is finished before PaymentDocuments and chargesOf run their own queries on the
    // same database.
    payment.finish();

    // Only a payment with its own document gets a number and kind. The number text is built from
    // the kind, the number, the album, the payment date and the document date, and both fields are
    // null without a document.
    if (const auto document = PaymentDocuments(database).ownDocument(paymentId)) {
        line.add("document_number",
                 DocumentNumberText(document->kind, document->number, album, paid, document->date).number())
            .add("kind", DocumentKindNames::name(document->kind));
    } else {
        line.addNull("document_number").addNull("kind");
    }
    QStringList charges;
    for (const PaymentEntry::SettledCharge &charge : entry.chargesOf(paymentId))
        charges.append(QString::number(charge.id));
    // The charge ids are joined by "," without spaces, for example "12,15".
    return line.add("charges", charges.join(u','));
}

} // namespace

void add(BatchSession &session, const BatchArguments &arguments)
{
    // All four required options are checked before any of them is read.
    for (const char *option : {"student", "charges", "date", "number"})
        require(arguments, "payment add", option);
    PaymentEntry::NewPayment payment;
    payment.studentId = arguments.number(QStringLiteral("student"));
    payment.chargeIds = chargeIds(arguments);
    payment.date = arguments.date(QStringLiteral("date"));
    payment.number = arguments.number(QStringLiteral("number"));
    payment.kind = paymentKind(arguments);
    payment.method = method(arguments);

    Database &database = session.database();
    // A non-empty warning from the number check refuses the payment before anything is written.
    // The check uses the student month check in normal mode.
    const QString numberWarning =
        DocumentNumbering(database, session.userName())
            .check(payment.kind, payment.number, payment.date, payment.studentId,
                   DocumentNumbering::MonthCheck::Student, DocumentNumbering::Mode::Normal);
    if (!numberWarning.isEmpty())
        throw BatchFailure(numberWarning);
    PaymentEntry entry(database, session.userName());
    int paymentId = 0;
    try {
        // PaymentRefused carries the window's message, while DocumentNumberTaken is reported with
        // its fixed text.
        paymentId = entry.add(payment);
    } catch (const PaymentRefused &refused) {
        throw BatchFailure(refused.message());
    } catch (const DocumentNumberTaken &) {
        throw BatchFailure(DocumentNumberTaken::text());
    }
    // The line is read back from the database after adding, so it shows the stored values and
    // settled charges.
    session.out().write(paymentLine(database, entry, paymentId));
}

void remove(BatchSession &session, const BatchArguments &arguments)
{
    require(arguments, "payment delete", "payment");
    const int paymentId = arguments.number(QStringLiteral("payment"));
    Database &database = session.database();
    PaymentEntry entry(database, session.userName());
    // The line is built before removal, so it shows the payment as it was, and an unknown id fails
    // before anything changes.
    const JsonLinesWriter::Line line = paymentLine(database, entry, paymentId);
    // The student id is read separately because remove takes it as an argument.
    const int studentId = database
                              .scalar(QStringLiteral("select IDStudenta from wplaty where IDW= :w"),
                                      {{QStringLiteral("w"), paymentId}})
                              .toInt();
    try {
        entry.remove(paymentId, studentId, false);
    } catch (const PaymentRefused &refused) {
        throw BatchFailure(refused.message());
    }
    session.out().write(line);
}

} // namespace PaymentCommand
