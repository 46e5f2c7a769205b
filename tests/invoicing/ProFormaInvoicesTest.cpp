/*
 * Tests ProFormaInvoices over ChargingFixture's database. It covers yearly numbering on create,
 * line editing with the sum kept on the pro-forma, removal, issuing a real invoice that settles
 * unpaid charges, and binding a pro-forma to an existing invoiced payment. The helpers insert
 * students, payers, charges and an invoiced payment straight into the tables, while proForma goes
 * through create and addLine. The tests then read the tables with texts, count and scalar to check
 * what issueInvoice or bind wrote. They also check that refused or failing calls leave every table
 * as it was. All dates derive from the fixed now.
 */
#include "charging/ChargingFixture.h"

#include "core/SqlQuery.h"
#include "invoicing/ProFormaInvoices.h"

#include <functional>

namespace {

// A fixed moment keeps the numbering year and the expected paidOn dates stable.
const QDateTime now(QDate(2025, 3, 10), QTime(11, 30));

class ProFormaInvoicesTest : public ChargingFixture
{
protected:
    struct Line
    {
        const char *description;
        int quantity;
        qint64 unitCents;
    };

    // Defaults give a student with no account and no payer. The first test expects "<Brak>" as the
    // account of such a student's pro-forma.
    int addStudent(const char *album, const char *konto = "", int payerId = 0)
    {
        return int(insert(QStringLiteral("studenci"), {{"Nazwisko", QStringLiteral("Wiśniewska")},
                                                       {"Imie", QStringLiteral("Żaneta")},
                                                       {"AdresZameldowania", QStringLiteral("ul. Długa 1")},
                                                       {"KodZameldowania", QStringLiteral("80-001")},
                                                       {"MiastoZameldowania", QStringLiteral("Gdańsk")},
                                                       {"NumerAlbumu", QString::fromUtf8(album)},
                                                       {"konto", QString::fromUtf8(konto)},
                                                       {"idplatnika", payerId},
                                                       {"status", 0}}));
    }

    int addPayer(const char *name, const char *city)
    {
        return int(insert(QStringLiteral("platnicy"), {{"nazwa", QString::fromUtf8(name)},
                                                       {"adres", QStringLiteral("ul. Polna 3")},
                                                       {"kod", QStringLiteral("90-001")},
                                                       {"miasto", QString::fromUtf8(city)},
                                                       {"nip", QStringLiteral("676-000-00-00")}}));
    }

    // Each line is added with id 0 and its last member empty. The new pro-forma is dated now.
    int proForma(int studentId, const QList<Line> &lines)
    {
        const int id = invoices.create(studentId, now.date());
        for (const Line &line : lines)
            invoices.addLine(id, {0, QString::fromUtf8(line.description), line.quantity,
                                  Money::fromCents(line.unitCents), {}});
        return id;
    }

    // An unpaid charge: Zaplacone false and no IDW, due on the given day of February 2025. These
    // are the charges the issue test matches to lines.
    int unpaidCharge(int studentId, const char *title, qint64 cents, int day)
    {
        return int(insert(QStringLiteral("obciazenia"), {{"IDStudenta", studentId},
                                                         {"ZaCo", QString::fromUtf8(title)},
                                                         {"Kwota", QVariant::fromValue(Money::fromCents(cents))},
                                                         {"DataWymagalnosci", QDate(2025, 2, day)},
                                                         {"Zaplacone", false},
                                                         {"lcid", 1045}}));
    }

    // A payment with its invoice settling charges of these amounts.
    int invoicedPayment(int studentId, const QList<qint64> &cents)
    {
        // The payment's Kwota is the sum of the charge amounts, for example 100000 + 50000 = 1
        // 500,00.
        Money total;
        for (qint64 c : cents)
            total += Money::fromCents(c);
        const int idw = int(insert(QStringLiteral("wplaty"), {{"IDStudenta", studentId},
                                                              {"DataZaplaty", QDate(2025, 3, 5)},
                                                              {"Kwota", QVariant::fromValue(total)},
                                                              {"lcid", 1045}}));
        // The charges are due on 1, 2, ... February and tied to the payment by IDW. Their due-date
        // order is the order bind gives titles in.
        int day = 0;
        for (qint64 c : cents)
            insert(QStringLiteral("obciazenia"), {{"IDStudenta", studentId},
                                                  {"ZaCo", QStringLiteral("Czesne")},
                                                  {"Kwota", QVariant::fromValue(Money::fromCents(c))},
                                                  {"DataWymagalnosci", QDate(2025, 2, ++day)},
                                                  {"Zaplacone", true},
                                                  {"IDW", idw}});
        // Invoice number 12 dated 2025, the number the issue test counts on to start its own at
        // 13.
        insert(QStringLiteral("faktury"), {{"IDWplaty", idw}, {"Numer", 12}, {"data", QDate(2025, 3, 5)}});
        return idw;
    }

    // One text column of every row a query returns, in its order.
    QStringList texts(const QString &sql, const QVariantHash &parameters = {})
    {
        SqlQuery query = db->prepare(sql);
        query.bindAll(parameters).execute();
        QStringList read;
        while (query.next())
            read.append(query.text(0));
        return read;
    }

    // The table name is pasted into the query, so it is only given the fixed names the tests use.
    int count(const QString &table) { return scalar(QStringLiteral("select count(*) from %1").arg(table)).toInt(); }

    // The issuer name every created pro-forma is expected to carry.
    ProFormaInvoices invoices{*db, QStringLiteral("Jan Kasjer")};
};

TEST_F(ProFormaInvoicesTest, ANewProFormaIsNumberedInItsYearForItsBuyer)
{
    const int payer = addPayer("Firma Sp. z o.o.", "Kraków");
    const int own = addStudent("40123", "PL61109010140000071219812874");
    const int paidFor = addStudent("50555", "", payer);
    // Existing pro-formas numbered 4 in 2025 and 9 in 2024. The next 2025 number is expected to be
    // 5, so the 2024 row does not count.
    insert(QStringLiteral("FakturaPro"), {{"numer", 4}, {"Data", QDate(2025, 1, 20)}, {"idstudenta", own}});
    insert(QStringLiteral("FakturaPro"), {{"numer", 9}, {"Data", QDate(2024, 12, 31)}, {"idstudenta", own}});

    const QString account = QStringLiteral("PL61109010140000071219812874");
    const struct
    {
        int student;
        QDate date;
        const char *number;
        const char *buyer;
        const char *city;
        const char *nip;
        QString account;
    } cases[] = {
        {own, QDate(2025, 3, 10), "5/40123/P/2025", "Żaneta Wiśniewska", "Gdańsk", "", account},
        {paidFor, QDate(2025, 3, 11), "6/50555/P/2025", "Firma Sp. z o.o.", "Kraków", "676-000-00-00",
         QStringLiteral("<Brak>")},
        {own, QDate(2026, 1, 2), "1/40123/P/2026", "Żaneta Wiśniewska", "Gdańsk", "", account},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.number);
        // Created through create and read back with find, so the check covers both the stored row
        // and the defaults.
        const std::optional<ProForma> created = invoices.find(invoices.create(c.student, c.date));
        ASSERT_TRUE(created);
        EXPECT_EQ(created->numberFull, QString::fromUtf8(c.number));
        EXPECT_EQ(created->date, c.date);
        EXPECT_EQ(created->first.title, QStringLiteral("Nabywca"));
        EXPECT_EQ(created->first.name, QString::fromUtf8(c.buyer));
        EXPECT_EQ(created->first.city, QString::fromUtf8(c.city));
        EXPECT_EQ(created->first.nip, QString::fromUtf8(c.nip));
        EXPECT_EQ(created->second.title, QStringLiteral("Płatnik"));
        EXPECT_TRUE(created->second.name.isEmpty());
        EXPECT_EQ(created->account, c.account);
        EXPECT_EQ(created->termDays, 7);
        EXPECT_EQ(created->method, QStringLiteral("Przelew"));
        EXPECT_EQ(created->lcid, 1045);
        EXPECT_EQ(created->issuer, QStringLiteral("Jan Kasjer"));
        EXPECT_FALSE(created->paid);
    }
}

TEST_F(ProFormaInvoicesTest, LinesKeepTheirValueAndTheProFormaTheirSum)
{
    // Line values are unit price times quantity: 3 × 100,50 = 301,50, plus 50,00 gives 351,50.
    const int id = proForma(addStudent("40123"), {{"Czesne", 3, 10050}, {"Wpisowe", 1, 5000}});
    const QList<ProFormaLine> lines = invoices.lines(id);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(0).value, Money::fromCents(30150));

    const struct
    {
        const char *step;
        std::function<void()> change;
        qint64 valueCents;
    } steps[] = {
        {"added", [] {}, 35150},
        {"changed",
         [&] { invoices.changeLine(id, {lines.at(0).id, QStringLiteral("Czesne"), 2, Money::fromCents(10050), {}}); },
         25100},
        {"removed", [&] { invoices.removeLine(id, lines.at(1).id); }, 20100},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.step);
        s.change();
        // After each step the stored value must equal the sum of the line values.
        EXPECT_EQ(invoices.find(id)->value, Money::fromCents(s.valueCents));
        Money sum;
        for (const ProFormaLine &line : invoices.lines(id)) {
            EXPECT_EQ(line.value, line.unitAmount * line.quantity);
            sum += line.value;
        }
        EXPECT_EQ(sum, Money::fromCents(s.valueCents));
    }
}

TEST_F(ProFormaInvoicesTest, ACancelledNewProFormaLeavesNoRowAndNoLine)
{
    const int student = addStudent("40123");
    const int kept = proForma(student, {{"Czesne", 1, 100000}});
    const int cancelled = proForma(student, {{"Czesne", 1, 100000}, {"Wpisowe", 1, 20000}});

    // Removing a pro-forma also deletes its FakturaProPoz lines, and the same student's other
    // pro-forma stays.
    invoices.remove(cancelled);

    EXPECT_FALSE(invoices.find(cancelled));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from FakturaProPoz where idfp= :id"), {{"id", cancelled}}).toInt(),
              0);
    EXPECT_EQ(invoices.lines(kept).size(), 1);
    EXPECT_EQ(invoices.ofStudent(student).size(), 1);
}

TEST_F(ProFormaInvoicesTest, IssuingMatchesTheUnpaidChargesToTheLines)
{
    // Another student's invoice 12 of the year: the new ones are numbered above it.
    invoicedPayment(addStudent("1"), {100});

    using Outcome = ProFormaInvoices::Issue::Outcome;
    // An unpaid charge of a case, listed in due-date order.
    struct Charge
    {
        const char *title;
        qint64 cents;
    };
    const struct
    {
        const char *name;
        QList<Line> lines;
        QList<Charge> unpaid;
        Outcome outcome;
        QList<int> settled; // positions among the unpaid charges
        // Positions of the charges expected back in chargeIds for the payment dialog.
        QList<int> preselected;
    } cases[] = {
        {"two lines, one equal charge", {{"Czesne", 1, 100000}, {"Wpisowe", 1, 50000}}, {{"Rata 1", 150000}},
         Outcome::NotIssued, {}, {}},
        {"no unpaid charges", {{"Czesne", 1, 100000}, {"Wpisowe", 2, 25000}}, {}, Outcome::Issued, {}, {}},
        {"all unpaid charges, as many as the lines", {{"Czesne", 1, 120000}, {"Wpisowe", 1, 30000}},
         {{"Rata 1", 100000}, {"Rata 2", 50000}}, Outcome::Issued, {0, 1}, {}},
        {"one line, the equal charge", {{"Czesne", 1, 150000}},
         {{"Rata 1", 30000}, {"Rata 2", 150000}, {"Rata 3", 20000}}, Outcome::Issued, {1}, {}},
        {"charges summing to the value", {{"Czesne", 1, 150000}},
         {{"Rata 1", 100000}, {"Rata 2", 50000}, {"Rata 3", 20000}}, Outcome::NeedsPaymentDialog, {}, {0, 1}},
        {"nothing sums to the value", {{"Czesne", 1, 150000}}, {{"Rata 1", 100000}, {"Rata 2", 70000}},
         Outcome::NotIssued, {}, {}},
    };
    // Only issued cases take an invoice number, so the expected number advances on those alone.
    int expectedNumber = 13;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A new student per case keeps each case's charges apart from those of earlier cases.
        const int student = addStudent("40123");
        QList<int> unpaid;
        int day = 0;
        for (const Charge &charge : c.unpaid)
            unpaid.append(unpaidCharge(student, charge.title, charge.cents, ++day));
        const int id = proForma(student, c.lines);
        // Counts taken before issuing, so an outcome other than Issued can be checked to add no
        // payment and no charge.
        const int payments = count(QStringLiteral("wplaty"));
        const int charges = count(QStringLiteral("obciazenia"));

        const ProFormaInvoices::Issue issue = invoices.issueInvoice(id, now);

        EXPECT_EQ(issue.outcome, c.outcome);
        QList<int> preselected;
        for (int position : c.preselected)
            preselected.append(unpaid.at(position));
        EXPECT_EQ(issue.chargeIds, preselected);
        const QVariantHash ofStudent{{"s", student}};
        if (c.outcome != Outcome::Issued) {
            EXPECT_EQ(count(QStringLiteral("wplaty")), payments);
            EXPECT_EQ(count(QStringLiteral("obciazenia")), charges);
            // Every unpaid charge of the case must still have no Zaplacone and no IDW.
            EXPECT_EQ(texts(QStringLiteral("select Kwota from obciazenia where IDStudenta= :s and "
                                           "isnull(Zaplacone,0)=0 and isnull(IDW,0)=0"),
                            ofStudent)
                          .size(),
                      c.unpaid.size());
            EXPECT_FALSE(invoices.find(id)->paid);
            continue;
        }
        Money value;
        QStringList descriptions;
        for (const Line &line : c.lines) {
            // The payment's amount is the pro-forma's value: for example 1 × 1 000,00 + 2 × 250,00
            // = 1 500,00.
            value += Money::fromCents(line.unitCents) * line.quantity;
            descriptions.append(QString::fromUtf8(line.description));
        }
        const QVariantHash ofPayment{{"w", issue.paymentId}};
        EXPECT_EQ(SqlValue::toMoney(scalar(QStringLiteral("select Kwota from wplaty where IDW= :w"), ofPayment)),
                  value);
        EXPECT_EQ(scalar(QStringLiteral("select Numer from faktury where IDWplaty= :w"), ofPayment).toInt(),
                  expectedNumber++);
        // Each line description becomes the TytulFaktura of one paid charge of the payment, in
        // due-date order.
        EXPECT_EQ(texts(QStringLiteral("select TytulFaktura from obciazenia where IDW= :w and Zaplacone=1 "
                                       "order by DataWymagalnosci, IDObciazenia"),
                        ofPayment),
                  descriptions);
        if (c.unpaid.isEmpty()) {
            // The lines became the charges, due today.
            EXPECT_EQ(texts(QStringLiteral("select ZaCo from obciazenia where IDW= :w and DataWymagalnosci= :d "
                                           "order by IDObciazenia"),
                            {{"w", issue.paymentId}, {"d", now.date()}}),
                      descriptions);
        } else {
            QStringList settled;
            for (int position : c.settled)
                settled.append(QString::number(unpaid.at(position)));
            // Exactly the charges picked by the case are tied to the payment, in due-date order.
            EXPECT_EQ(texts(QStringLiteral("select IDObciazenia from obciazenia where IDW= :w "
                                           "order by DataWymagalnosci, IDObciazenia"),
                            ofPayment),
                      settled);
        }
        const std::optional<ProForma> paid = invoices.find(id);
        EXPECT_TRUE(paid->paid);
        EXPECT_EQ(paid->paidOn, now.date());
    }
}

TEST_F(ProFormaInvoicesTest, TheIssuedInvoiceNamesThePartiesFoundAmongThePayersIgnoringCase)
{
    const int known = addPayer("Firma Łąka Sp. z o.o.", "Łódź");
    const int student = addStudent("40123");
    const int id = proForma(student, {{"Czesne", 1, 150000}});
    // Both parties are replaced before issuing. The first repeats the known payer in capitals,
    // Polish letters included, and the second names an unknown party.
    ProForma edited = *invoices.find(id);
    edited.first = {QStringLiteral("Płatnik"),     QStringLiteral("FIRMA ŁĄKA SP. Z O.O."),
                    QStringLiteral("UL. POLNA 3"), QStringLiteral("90-001"),
                    QStringLiteral("ŁÓDŹ"),        QStringLiteral("676-000-00-00")};
    edited.second = {QStringLiteral("Odbiorca"), QStringLiteral("Fundacja Nauki"), QStringLiteral("ul. Jasna 2"),
                     QStringLiteral("00-950"), QStringLiteral("Warszawa"), QString()};
    invoices.save(edited);

    const ProFormaInvoices::Issue issue = invoices.issueInvoice(id, now);

    ASSERT_EQ(issue.outcome, ProFormaInvoices::Issue::Outcome::Issued);
    SqlQuery payment = db->prepare(
        QStringLiteral("select idplatnika, idodbiorcy, tytulPlatnik, tytulOdbiorca from wplaty where IDW= :w"));
    payment.bind(QStringLiteral("w"), issue.paymentId).execute();
    ASSERT_TRUE(payment.next());
    // The upper-case party matches the existing payer, so its id is reused.
    EXPECT_EQ(payment.toInt(0), known);
    const int added = payment.toInt(1);
    EXPECT_EQ(payment.toInt(2), 0); // "Płatnik"
    EXPECT_EQ(payment.toInt(3), 1); // "Odbiorca"
    payment.finish();
    EXPECT_NE(added, known);
    // The unknown party is added as a new payer, which leaves exactly two rows in platnicy.
    EXPECT_EQ(texts(QStringLiteral("select nazwa from platnicy where idplatnika= :p"), {{"p", added}}),
              QStringList{QStringLiteral("Fundacja Nauki")});
    EXPECT_EQ(count(QStringLiteral("platnicy")), 2);
}

TEST_F(ProFormaInvoicesTest, AFailureInsideTheIssueWritesNothing)
{
    const int id = proForma(addStudent("40123"), {{"Czesne", 1, 100000}, {"Wpisowe", 1, 20000}});
    // A trigger aborts every insert into platnicy, so the issue fails partway through.
    db->executeNative(QStringLiteral("create trigger refuse_payer before insert on platnicy "
                                     "begin select raise(abort, 'no payers today'); end"));

    EXPECT_ANY_THROW(invoices.issueInvoice(id, now));

    // The test expects no charge, payment, invoice or payer rows after the failure, and the
    // pro-forma to stay unpaid.
    for (const char *table : {"obciazenia", "wplaty", "faktury", "platnicy"})
        EXPECT_EQ(count(QString::fromUtf8(table)), 0) << table;
    EXPECT_FALSE(invoices.find(id)->paid);
}

TEST_F(ProFormaInvoicesTest, BindingNeedsAsManyChargesAsLinesAndTheSameValue)
{
    const int student = addStudent("40123");
    // An invoiced payment with two charges of 1 000,00 and 500,00, numbered 12.
    const int payment = invoicedPayment(student, {100000, 50000});
    const QList<ProFormaInvoices::InvoiceChoice> choices = invoices.invoicesOf(student);
    ASSERT_EQ(choices.size(), 1);
    // The choice text is copied before replacing its no-break spaces, as the element is const.
    EXPECT_EQ(QString(choices.at(0).text).replace(QChar(0x00A0), u' '),
              QStringLiteral("12 /40123/P/2025 1 500,00 zł"));

    const struct
    {
        const char *name;
        QList<Line> lines;
        const char *problem;
    } cases[] = {
        {"one line", {{"Czesne", 1, 150000}}, "Ilość pozycji na fakturze jest inna, niż na pro-formie"},
        {"another value", {{"Czesne", 1, 100000}, {"Wpisowe", 1, 40000}},
         "Ilość wartość faktury jest inna, niż wartość pro-formy"},
        {"agreeing", {{"Czesne", 1, 100000}, {"Wpisowe", 1, 50000}}, ""},
    };
    // Titles given to bind, one per charge in due-date order.
    const QStringList titles{QStringLiteral("Czesne semestr 1"), QStringLiteral("Wpisowe")};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const int id = proForma(student, c.lines);
        const QString problem = QString::fromUtf8(c.problem);
        EXPECT_EQ(invoices.bindingProblem(id, payment), problem);
        if (!problem.isEmpty()) {
            // A refused bind throws, leaves the pro-forma unpaid and sets no TytulFaktura.
            EXPECT_THROW(invoices.bind(id, payment, titles, now), ProFormaRefused);
            EXPECT_FALSE(invoices.find(id)->paid);
            EXPECT_EQ(texts(QStringLiteral("select TytulFaktura from obciazenia where IDW= :w and TytulFaktura<>''"),
                            {{"w", payment}}),
                      QStringList());
            continue;
        }
        invoices.bind(id, payment, titles, now);
        EXPECT_EQ(texts(QStringLiteral("select TytulFaktura from obciazenia where IDW= :w order by DataWymagalnosci"),
                        {{"w", payment}}),
                  titles);
        // Binding names the pro-forma's buyer, the student, as the payment's payer with
        // tytulPlatnik 2, and marks the pro-forma paid.
        EXPECT_EQ(texts(QStringLiteral("select p.nazwa from wplaty w inner join platnicy p on "
                                       "p.idplatnika = w.idplatnika where w.IDW= :w"),
                        {{"w", payment}}),
                  QStringList{QStringLiteral("Żaneta Wiśniewska")});
        EXPECT_EQ(scalar(QStringLiteral("select tytulPlatnik from wplaty where IDW= :w"), {{"w", payment}}).toInt(), 2);
        EXPECT_TRUE(invoices.find(id)->paid);
    }
}

} // namespace
