/*
 * Gathers from the database everything an invoice or correction printout needs and puts it into an
 * InvoicePrintout. invoice() and correction() read the payment row, find its documents through
 * PaymentDocuments and read the student. They then set the title, the parties and the account
 * line, and fillCommon() adds the seller, the charge lines with their total and the amount in
 * words. Both return nothing when the payment or a needed document is missing. fillCommon() reads
 * paymentMethod, so callers must set it first.
 */
#include "invoicing/InvoicePrintData.h"

#include "banking/PartyRoles.h"
#include "charging/InvoiceTitles.h"
#include "core/AccountDisplay.h"
#include "core/CurrencyFormat.h"
#include "core/Database.h"
#include "core/PolishDates.h"
#include "core/SqlQuery.h"
#include "invoicing/AmountInWords.h"
#include "invoicing/DocumentNumberText.h"
#include "invoicing/InvoiceLayoutParts.h"
#include "invoicing/PaymentDocuments.h"

// One row of `wplaty`. The role values are kept as raw QVariant so that NULL stays distinct from a
// stored index.
struct InvoicePrintData::Payment
{
    int idw = 0;
    int studentId = 0;
    QDate paymentDate; // DataZaplaty
    QDate issueDate;   // DataWystawieniaFaktury
    QString method;    // Sposob
    int idplatnika = 0;
    int idodbiorcy = 0;
    QVariant payerRole;     // tytulPlatnik
    QVariant recipientRole; // tytulOdbiorca
    bool withTerm = false;
    int term = 0;
};

// Student data for the printout. Every field except specialisation and field is trimmed when it is
// read.
struct InvoicePrintData::Student
{
    QString firstName;
    QString surname;
    QString previousSurname;
    QString street;
    QString postalCode;
    QString city;
    QString album;
    QString account;
    QString specialisation;
    QString field;
};

namespace {

QString longDate(const QDate &date)
{
    return PolishDates::dateInWords(date) + QStringLiteral(" r.");
}

// The caption a stored role index selects; NULL, empty or -1 select the default.
QString roleCaption(const QVariant &role, const QString &defaultCaption)
{
    return InvoiceLayoutParts::partyCaption(PartyRoles::titleOf(role, defaultCaption));
}

// "Nabywca (Purchaser)" matches none of partyCaption's roles, so it prints exactly as written
// here.
const QString defaultPayerCaption = QStringLiteral("Nabywca (Purchaser)");
const QString defaultRecipientCaption = QStringLiteral("Odbiorca");

// The currency word of the Polish words: empty for the złoty, else the
// currency's code, as the amounts of the document are formatted.
QString currencyWord(int lcid)
{
    // Compares the ISO code of the locale that the lcid maps to, so any currency other than PLN is
    // named in the words.
    const QString code = LocaleFromLCID(lcid).currencySymbol(QLocale::CurrencyIsoCode);
    return code == QLatin1String("PLN") ? QString() : code;
}

// With a term, the due date is counted from the issue date: a term of 14 from an issue on 1 March
// gives 15 March. Without a term, the payment date is printed after the method's phrase. Any
// method other than "Przelew" or "Kompensata" is printed as cash.
QString paymentMethodLine(const QString &method, bool withTerm, int term,
                          const QDate &issueDate, const QDate &paymentDate)
{
    if (withTerm)
        return method + QStringLiteral(" - ") + QString::number(term) + QStringLiteral(" dni (")
               + longDate(issueDate.addDays(term)) + u')';
    if (method == QLatin1String("Przelew"))
        return QStringLiteral("Zapłacono przelewem ") + longDate(paymentDate);
    if (method == QLatin1String("Kompensata"))
        return QStringLiteral("Zapłacono kompensatą ") + longDate(paymentDate);
    return QStringLiteral("Zapłacono gotówką ") + longDate(paymentDate);
}

} // namespace

InvoicePrintData::InvoicePrintData(Database &database, SellerSettings seller, QString userName)
    : m_database(database)
    , m_seller(std::move(seller))
    , m_userName(std::move(userName))
{
}

// Returns nothing when no `wplaty` row has this id. The method text is trimmed, so comparisons
// with "Przelew" and the others are not broken by padding.
std::optional<InvoicePrintData::Payment> InvoicePrintData::payment(int idw)
{
    SqlQuery query = m_database.prepare(QStringLiteral(
        "select IDW, IDStudenta, DataZaplaty, DataWystawieniaFaktury, Sposob, idplatnika, idodbiorcy, tytulPlatnik, "
        "tytulOdbiorca, zterminem, termin from wplaty where IDW= :w"));
    query.bind(QStringLiteral("w"), idw).execute();
    if (!query.next())
        return std::nullopt;
    Payment payment;
    payment.idw = query.toInt(0);
    payment.studentId = query.toInt(1);
    payment.paymentDate = query.date(2);
    payment.issueDate = query.date(3);
    payment.method = query.text(4).trimmed();
    payment.idplatnika = query.toInt(5);
    payment.idodbiorcy = query.toInt(6);
    payment.payerRole = query.value(7);
    payment.recipientRole = query.value(8);
    payment.withTerm = query.toBool(9);
    payment.term = query.toInt(10);
    return payment;
}

// An unknown student gives an empty Student rather than an error, so the printout gets blank name
// and address lines. The left joins keep a student who has no specialisation or field.
InvoicePrintData::Student InvoicePrintData::student(int studentId)
{
    SqlQuery query = m_database.prepare(QStringLiteral(
        "select s.imie, s.Nazwisko, s.poprzednien, s.AdresZameldowania, s.KodZameldowania, s.MiastoZameldowania, "
        "s.NumerAlbumu, s.konto, sp.NazwaSpecjalnosci, k.NazwaKierunku from studenci s "
        "left join specjalnosci sp on sp.IDSpecjalnosci = s.Specjalnosc "
        "left join kierunki k on k.IDKierunku = s.Kierunek where s.id= :id"));
    query.bind(QStringLiteral("id"), studentId).execute();
    Student student;
    if (query.next()) {
        student = {query.text(0).trimmed(), query.text(1).trimmed(), query.text(2).trimmed(), query.text(3).trimmed(),
                   query.text(4).trimmed(), query.text(5).trimmed(), query.text(6).trimmed(), query.text(7).trimmed(),
                   query.text(8), query.text(9)};
    }
    return student;
}

// A missing row gives a Party with no lines, and callers test lines to detect that. Postal code
// and city share one line. The tax line is empty when the NIP is blank.
InvoicePrintout::Party InvoicePrintData::payerBlock(int idplatnika, const QString &caption, const QString &taxPrefix)
{
    SqlQuery query = m_database.prepare(
        QStringLiteral("select nazwa, adres, kod, miasto, nip from platnicy where idplatnika= :i"));
    query.bind(QStringLiteral("i"), idplatnika).execute();
    if (!query.next())
        return {};
    const QString nip = query.text(4).trimmed();
    return {caption,
            {query.text(0).trimmed(), query.text(1).trimmed(),
             query.text(2).trimmed() + u' ' + query.text(3).trimmed(), nip.isEmpty() ? QString() : taxPrefix + nip}};
}

QList<InvoicePrintout::Party> InvoicePrintData::parties(const Payment &payment, const Student &student,
                                                        bool previousSurname, bool correction)
{
    const QString payerCaption = roleCaption(payment.payerRole, defaultPayerCaption);
    const QString surname =
        previousSurname && !student.previousSurname.isEmpty() ? student.previousSurname : student.surname;
    // The student block uses the payment's payer caption only when a payer id is set; otherwise it
    // uses the default caption.
    const InvoicePrintout::Party studentBlock{
        payment.idplatnika > 0 ? payerCaption : InvoiceLayoutParts::partyCaption(defaultPayerCaption),
        {student.firstName + u' ' + surname, student.street, student.postalCode + u' ' + student.city, QString()}};

    // A payer whose row is gone is printed as no payer: the student pays.
    InvoicePrintout::Party payer;
    if (payment.idplatnika > 0)
        payer = payerBlock(payment.idplatnika, payerCaption,
                           correction || payment.idodbiorcy > 0 ? QStringLiteral("NIP: ") : QStringLiteral("NIP "));
    if (payer.lines.isEmpty())
        payer = studentBlock;

    // A recipient whose row is missing is dropped, which leaves the payer alone.
    if (payment.idodbiorcy > 0) {
        const InvoicePrintout::Party recipient = payerBlock(
            payment.idodbiorcy, roleCaption(payment.recipientRole, defaultRecipientCaption), QStringLiteral("NIP: "));
        if (!recipient.lines.isEmpty())
            return {payer, recipient};
    }
    return {payer};
}

void InvoicePrintData::readCharges(int idw, const Student &student, InvoicePrintout &printout)
{
    // The title rows are listed for the student's specialisation and field.
    const QList<InvoiceTitles::Row> titles = InvoiceTitles(m_database).list(student.specialisation, student.field);
    // A non-blank own title wins. Otherwise the first row whose zaCo equals the charge's, ignoring
    // case, and whose invoice title is not blank gives that title. Otherwise the zaCo text itself
    // is printed.
    const auto description = [&titles](const QString &ownTitle, const QString &zaCo) {
        if (!ownTitle.trimmed().isEmpty())
            return ownTitle;
        for (const InvoiceTitles::Row &row : titles) {
            if (row.zaCo.compare(zaCo, Qt::CaseInsensitive) == 0 && !row.tytulFaktury.trimmed().isEmpty())
                return row.tytulFaktury;
        }
        return zaCo;
    };

    SqlQuery query = m_database.prepare(QStringLiteral(
        "select TytulFaktura, ZaCo, Kwota, lcid, IloscKor, KwotaKor from obciazenia where IDW= :w order by "
        "DataWymagalnosci, IDObciazenia"));
    query.bind(QStringLiteral("w"), idw).execute();
    bool first = true;
    while (query.next()) {
        // The first charge's lcid sets the currency of the whole printout. The lcid of later
        // charges is not read.
        if (first)
            printout.lcid = AccountDisplay::currencyOf(query.value(3));
        first = false;
        const QString text = description(query.text(0), query.text(1));
        const Money amount = query.money(2);
        // An invoice line counts one unit at the charge amount. A correction line comes from
        // CorrectedCharge::of, with a NULL corrected quantity or amount passed as nullopt, and the
        // total sums the differences instead of the amounts.
        if (!printout.correction) {
            printout.lines.append({text, amount, 1, amount});
            printout.total += amount;
            continue;
        }
        const InvoicePrintout::CorrectionLine line{
            CorrectedCharge::of(amount, query.isNull(4) ? std::nullopt : std::optional(query.toInt(4)),
                                query.isNull(5) ? std::nullopt : std::optional(query.money(5))),
            text};
        printout.correctionLines.append(line);
        printout.total += line.difference;
    }
}

void InvoicePrintData::fillCommon(const Payment &payment, const Student &student, InvoicePrintout &printout)
{
    printout.seller = m_seller;
    printout.deliveryDate = longDate(payment.paymentDate);
    printout.issuer = m_seller.signatureOf(m_userName);
    readCharges(payment.idw, student, printout);
    // The words use the absolute total, like the amount-due line.
    const Money shown = printout.total.isNegative() ? -printout.total : printout.total;
    printout.words = liczbanaslownie(currencyWord(printout.lcid), shown);
    printout.englishWords = AmountInWordsEN(QString(), shown);
    printout.showBank = printout.lcid == 1033;
    const Money zero;
    // A method line containing "Zapłacono" means paid in full. A total of 200 then prints as
    // 200/0; otherwise it prints as 0/200. A correction's method is never one of those lines, so a
    // correction always shows 0/total.
    printout.paidLeft = printout.paymentMethod.contains(QStringLiteral("Zapłacono"))
                            ? CurrFormatFromLCID(printout.lcid, printout.total) + u'/' + CurrFormatFromLCID(printout.lcid, zero)
                            : CurrFormatFromLCID(printout.lcid, zero) + u'/' + CurrFormatFromLCID(printout.lcid, printout.total);
}

// The account printed on the document wins, then the student's account; "<Brak>" is returned when
// neither is set.
QString InvoicePrintData::accountLine(int idFaktury, const Student &student)
{
    const QString printed = m_database
                                .scalar(QStringLiteral("select KontoDruk from faktury where IDFaktury= :f"),
                                        {{QStringLiteral("f"), idFaktury}})
                                .toString()
                                .trimmed();
    if (!printed.isEmpty())
        return printed;
    return student.account.isEmpty() ? QStringLiteral("<Brak>") : student.account;
}

std::optional<InvoicePrintout> InvoicePrintData::invoice(int idw, const Options &options)
{
    const std::optional<Payment> paid = payment(idw);
    if (!paid)
        return std::nullopt;
    const std::optional<PaymentDocuments::Document> document = PaymentDocuments(m_database).ownDocument(idw);
    if (!document)
        return std::nullopt;
    // `this->` is needed because the local `student` is already in scope in its own initializer
    // and would hide the member function.
    const Student student = this->student(paid->studentId);
    const DocumentNumberText number(document->kind, document->number, student.album, paid->paymentDate, document->date);

    InvoicePrintout printout;
    printout.idFaktury = document->idFaktury;
    // A duplicate gets the duplicate title, dated with options.today instead of the document date.
    printout.title = options.duplicate
                         ? number.duplicateTitle() + QStringLiteral(" z dnia ") + longDate(options.today)
                         : number.printedTitle();
    printout.englishTitle = number.englishTitle();
    printout.placeAndDate = m_seller.placeOfIssue + QStringLiteral(", ") + longDate(paid->issueDate);
    printout.paymentMethod =
        paymentMethodLine(paid->method, paid->withTerm, paid->term, paid->issueDate, paid->paymentDate);
    printout.parties = parties(*paid, student, options.previousSurname, false);
    // A number without its country code is printed as an IBAN.
    const QString account = accountLine(document->idFaktury, student);
    // "<Brak>" and any text containing "PL" are kept as they are. Anything else is prefixed, so an
    // account "12 3456" becomes "IBAN: PL 12 3456".
    printout.accountLine = account == QLatin1String("<Brak>") || account.contains(QLatin1String("PL"))
                               ? account
                               : QStringLiteral("IBAN: PL ") + account;
    printout.amountCaption = QStringLiteral("Do zapłaty:");
    fillCommon(*paid, student, printout);
    return printout;
}

std::optional<InvoicePrintout> InvoicePrintData::correction(int idw, const Options &options)
{
    const std::optional<Payment> paid = payment(idw);
    if (!paid)
        return std::nullopt;
    PaymentDocuments documents(m_database);
    // A correction document is looked up first, then a note correction. The base is the payment's
    // own document, and both documents must exist.
    std::optional<PaymentDocuments::Document> correction = documents.documentOf(idw, DocumentKind::Correction);
    if (!correction)
        correction = documents.documentOf(idw, DocumentKind::NoteCorrection);
    const std::optional<PaymentDocuments::Document> base = documents.ownDocument(idw);
    if (!correction || !base)
        return std::nullopt;
    const Student student = this->student(paid->studentId);
    const DocumentNumberText number(correction->kind, correction->number, student.album, paid->paymentDate,
                                    correction->date);
    const DocumentNumberText baseNumber(base->kind, base->number, student.album, paid->paymentDate, base->date);

    InvoicePrintout printout;
    printout.correction = true;
    printout.idFaktury = correction->idFaktury;
    printout.title = options.duplicate
                         ? number.duplicateTitle() + QStringLiteral(" z dnia ") + longDate(options.today)
                         : number.printedTitle();
    // The subtitle names the corrected document, dated with the payment's issue date.
    printout.subtitle = baseNumber.correctedDocumentPrefix() + baseNumber.number() + QStringLiteral(" z dnia ")
                        + longDate(paid->issueDate);
    printout.englishTitle = number.englishTitle();
    printout.placeAndDate = m_seller.placeOfIssue + QStringLiteral(", ") + longDate(correction->date);

    // The reason and the method come from the correction's own `faktury` row. A missing row leaves
    // both empty.
    SqlQuery query = m_database.prepare(QStringLiteral("select podstawa, spos from faktury where IDFaktury= :f"));
    query.bind(QStringLiteral("f"), correction->idFaktury).execute();
    const bool found = query.next();
    const QString reason = found ? query.text(0).trimmed() : QString();
    const QString printedMethod = found ? query.text(1).trimmed() : QString();
    query.finish();
    // An empty reason prints as "-".
    printout.correctionReason = reason.isEmpty() ? QStringLiteral("-") : reason;
    // The correction's own method when it has one, else the payment's.
    const QString method = printedMethod.isEmpty() ? paid->method : printedMethod;
    // Only "Przelew" and "Kompensata" are printed as given; every other method prints as
    // "Gotówka".
    printout.paymentMethod = method == QLatin1String("Przelew") || method == QLatin1String("Kompensata")
                                 ? method
                                 : QStringLiteral("Gotówka");
    printout.parties = parties(*paid, student, options.previousSurname, true);
    printout.accountLine = accountLine(correction->idFaktury, student);
    fillCommon(*paid, student, printout);
    // Set after fillCommon() because it needs the total. A negative sum of differences reads "Do
    // zwrotu: ", anything else reads "Do zapłaty: ".
    printout.amountCaption = printout.total.isNegative() ? QStringLiteral("Do zwrotu: ") : QStringLiteral("Do zapłaty: ");
    return printout;
}
