/*
 * Tests Corrections, which issues, numbers and removes correction documents for a payment's
 * invoice or note. A test reads lines() for a payment, edits their after-values, asks proposal()
 * for a number and passes the chosen lines to issue(). issue() writes a K or NK row to faktury,
 * sets the charges' IloscKor and KwotaKor, logs to historiaorvenda and recomputes the student
 * balance. Refusals are thrown as CorrectionRefused with a reason and a text, and each is checked
 * to leave faktury and the charges unchanged. Removal deletes K first, else NK.
 */
#include "InvoicePrintFixture.h"

#include "core/SqlQuery.h"
#include "invoicing/Corrections.h"

namespace {

class CorrectionsTest : public InvoicePrintFixture
{
protected:
    // The second argument is the issuer name that issue() writes into ktowys.
    CorrectionsTest()
        : corrections(*db, QStringLiteral("Anna Nowak"))
    {
    }

    // A payment whose second charge still carries the values of an earlier,
    // removed correction, and a third charge.
    int paymentWithStaleCharge(const char *status, int number = 12)
    {
        // number is used as the document number. Giving the corrected payments different numbers
        // keeps them apart.
        Payment p;
        p.status = status;
        p.number = number;
        p.charges = {{"Czesne - rata 1", 150000}, {"Czesne - rata 2", 150000, "", 0, 20000}, {"Wpisowe", 30000}};
        return addPayment(p);
    }

    struct ChargeValues
    {
        int quantity;
        qint64 cents;
        bool operator==(const ChargeValues &) const = default;
    };

    // IloscKor and KwotaKor of the payment's charges in their order.
    QList<ChargeValues> chargeValues(int idw)
    {
        SqlQuery query = db->prepare(
            QStringLiteral("select IloscKor, KwotaKor from obciazenia where IDW= :w order by IDObciazenia"));
        query.bind(QStringLiteral("w"), idw).execute();
        QList<ChargeValues> values;
        while (query.next())
            values.append({query.toInt(0), query.money(1).units() / 100});
        return values;
    }

    int count(const char *sql, int idw = 0)
    {
        const QString text = QString::fromUtf8(sql);
        // Only a query that mentions :w gets the payment id bound, so plain counts run with no
        // parameters.
        return scalar(text, text.contains(QStringLiteral(":w")) ? QVariantHash{{QStringLiteral("w"), idw}} : QVariantHash())
            .toInt();
    }

    // The refusal's reason, or nothing when the call went through.
    template<typename Call>
    std::optional<CorrectionRefused::Reason> refusalOf(Call call, QString *text = nullptr)
    {
        // Any other exception escapes and fails the test. A normal return means nothing was
        // refused.
        try {
            call();
        } catch (const CorrectionRefused &refused) {
            if (text)
                *text = refused.text();
            return refused.reason();
        }
        return std::nullopt;
    }

    Corrections corrections;
    // A fixed date keeps the numbering year and the written dates predictable.
    const QDate today = QDate(2025, 4, 10);
};

TEST_F(CorrectionsTest, AnInvoiceTakesACorrectionAndANoteANoteCorrection)
{
    const struct
    {
        const char *status;
        DocumentKind kind;
        const char *statusWritten;
        const char *title;
        const char *history;
    } cases[] = {
        {"", DocumentKind::Correction, "K", "Zwrot nadpłaty czesnego", "Korekta do faktury"},
        {"N", DocumentKind::NoteCorrection, "NK", "Zwrot nadpłaty odsetek", "Korekta do noty"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.statusWritten);
        const int idw = paymentWithStaleCharge(c.status);
        EXPECT_EQ(corrections.kindFor(idw), c.kind);
        QList<Corrections::Line> lines = corrections.lines(idw);
        ASSERT_EQ(lines.size(), 3);
        for (const Corrections::Line &line : lines)
            EXPECT_EQ(line.amountAfter, line.amount) << "a correction starts from the amounts before";
        EXPECT_EQ(lines.at(0).title, QStringLiteral("Czesne - rata 1"));

        lines[0].quantityAfter = 0;
        lines[2].amountAfter = Money::fromCents(10000);
        // proposal gives the next free number for the kind on today. The same number is passed to
        // issue and expected back in numer.
        const int number = corrections.proposal(c.kind, today);
        // The stale second charge is not passed: it is kept as it is before.
        corrections.issue(idw, QStringLiteral("Rezygnacja ze studiów"), {lines.at(0), lines.at(2)}, number, today);

        SqlQuery row = db->prepare(QStringLiteral(
            "select data, podstawa, spos, tytulem, numer, ktowys from faktury where IDWplaty= :w and status= :s"));
        row.bind(QStringLiteral("w"), idw).bind(QStringLiteral("s"), QString::fromUtf8(c.statusWritten)).execute();
        ASSERT_TRUE(row.next());
        // data is today, podstawa is the reason passed to issue, and ktowys is the issuer given to
        // the constructor.
        EXPECT_EQ(row.date(0), today);
        EXPECT_EQ(row.text(1), QStringLiteral("Rezygnacja ze studiów"));
        EXPECT_EQ(row.text(2), QStringLiteral("Przelew"));
        EXPECT_EQ(row.text(3), QString::fromUtf8(c.title));
        EXPECT_EQ(row.toInt(4), number);
        EXPECT_EQ(row.text(5), QStringLiteral("Anna Nowak"));
        row.finish();

        // The second charge was not passed, yet it ends at quantity 1 and 150000 rather than its
        // stale values.
        EXPECT_EQ(chargeValues(idw), QList<ChargeValues>({{0, 150000}, {1, 150000}, {1, 10000}}));
        EXPECT_EQ(scalar(QStringLiteral("select co from historiaorvenda where ids= :s order by id desc"),
                         {{QStringLiteral("s"), student}})
                      .toString(),
                  QString::fromUtf8(c.history));
        EXPECT_EQ(refusalOf([&] { corrections.kindFor(idw); }), CorrectionRefused::Reason::Payment)
            << "a corrected document is not corrected again";
    }
    EXPECT_FALSE(scalar(QStringLiteral("select DataSalda from studenci where ID= :s"), {{QStringLiteral("s"), student}})
                     .isNull())
        << "the balance is recomputed";
}

TEST_F(CorrectionsTest, OnlyAnInvoiceOrANoteWithoutACorrectionIsCorrected)
{
    // Five ids that must all be refused with Payment: a credit note (U), an invoice already
    // corrected, a payment with no document, an id with no payment, and 0.
    const int credit = addPayment({.status = "U"});
    const int corrected = addPayment({.number = 13});
    addCorrection(corrected);
    const int withoutDocument = int(insert(QStringLiteral("wplaty"), {{"IDStudenta", student}, {"Kwota", 100}}));
    const int notThere = withoutDocument + 100;

    for (const int idw : {credit, corrected, withoutDocument, notThere, 0}) {
        SCOPED_TRACE(idw);
        const int before = count("select count(*) from faktury");
        EXPECT_EQ(refusalOf([&] { corrections.kindFor(idw); }), CorrectionRefused::Reason::Payment);
        EXPECT_EQ(refusalOf([&] { corrections.issue(idw, QString(), {}, 50, today); }),
                  CorrectionRefused::Reason::Payment);
        // Neither refused call may add a document.
        EXPECT_EQ(count("select count(*) from faktury"), before);
    }
    // Refused calls write no history.
    EXPECT_EQ(count("select count(*) from historiaorvenda"), 0);
}

TEST_F(CorrectionsTest, ALineIsCorrectedInQuantityOrInAmountNeverBoth)
{
    // Each row starts from a line of 1500.00. Changing the amount locks the quantity, quantity 0
    // locks the amount, and an untouched line leaves both open. refusal() is non-empty when both
    // are changed, the quantity is above 1 or the amount is negative.
    const struct
    {
        int quantity;
        qint64 cents;
        bool quantityEditable;
        bool amountEditable;
        bool valid;
    } cases[] = {
        {1, 150000, true, true, true},    // untouched
        {0, 150000, true, false, true},   // taken back whole
        {1, 100000, false, true, true},   // a lower amount
        {1, 180000, false, true, true},   // a higher amount
        {1, 0, false, true, true},        // nothing left to pay, still one item
        {0, 100000, false, false, false}, // both
        {2, 150000, true, false, false},  // no such quantity
        {1, -100, false, true, false},    // below zero
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.quantity << " × " << c.cents);
        Corrections::Line line;
        line.amount = Money::fromCents(150000);
        line.quantityAfter = c.quantity;
        line.amountAfter = Money::fromCents(c.cents);
        EXPECT_EQ(line.quantityEditable(), c.quantityEditable);
        EXPECT_EQ(line.amountEditable(), c.amountEditable);
        // refusal() returns the reason as text; an empty text means the line may be issued.
        EXPECT_EQ(line.refusal().isEmpty(), c.valid) << line.refusal().toStdString();
    }
}

TEST_F(CorrectionsTest, ALineThatBreaksTheRuleOrIsAnotherPaymentsIsRefusedWithNothingWritten)
{
    const int idw = paymentWithStaleCharge("");
    const int other = addPayment({.number = 13});
    // A charge id that belongs to the other payment, used to build a line pointing outside idw.
    const int othersCharge = corrections.lines(other).at(0).chargeId;

    QList<Corrections::Line> both = corrections.lines(idw);
    both[0].quantityAfter = 0;
    both[0].amountAfter = Money::fromCents(1000);
    Corrections::Line foreign = corrections.lines(idw).at(0);
    foreign.chargeId = othersCharge;
    // The amount before is the stored one, whatever the line says.
    Corrections::Line misquoted = corrections.lines(idw).at(0);
    // It claims a before-amount of 10.00, equal to its after-amount. Only the stored 1500.00 shows
    // that both the quantity and the amount change.
    misquoted.amount = Money::fromCents(1000);
    misquoted.amountAfter = Money::fromCents(1000);
    misquoted.quantityAfter = 0;

    const QList<ChargeValues> before = chargeValues(idw);
    // Each bad line must be refused with Line and leave the charges and the single original
    // document as they were.
    for (const Corrections::Line &line : {both.at(0), foreign, misquoted}) {
        EXPECT_EQ(refusalOf([&] { corrections.issue(idw, QString(), {line}, 1, today); }),
                  CorrectionRefused::Reason::Line);
        EXPECT_EQ(chargeValues(idw), before);
        EXPECT_EQ(count("select count(*) from faktury where IDWplaty= :w", idw), 1);
    }
    // The foreign line must not have touched the other payment's charge.
    EXPECT_EQ(chargeValues(other), QList<ChargeValues>({{1, 150000}}));
}

TEST_F(CorrectionsTest, ATakenNumberIsRefusedWithNothingWritten)
{
    // K number 3 this year makes the proposal 4. The K numbered 1 and dated December 2024 belongs
    // to last year's sequence and does not count.
    addCorrection(addPayment({.number = 13}), "K", 3, QDate(2025, 2, 1));
    addCorrection(addPayment({.number = 14}), "K", 1, QDate(2024, 12, 30)); // last year's sequence
    const int idw = paymentWithStaleCharge("");
    EXPECT_EQ(corrections.proposal(DocumentKind::Correction, today), 4);
    EXPECT_EQ(corrections.proposal(DocumentKind::NoteCorrection, today), 1) << "each kind has its own sequence";

    const struct
    {
        int number;
        const char *warning;
    } cases[] = {
        {3, "Korekta o tym numerze już istnieje"},
        {5, "Dokument ma za duży numer"},
    };
    const QList<ChargeValues> before = chargeValues(idw);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(corrections.numberWarning(DocumentKind::Correction, c.number, today, student,
                                            DocumentNumbering::Mode::Normal),
                  QString::fromUtf8(c.warning));
        QString text;
        // Passing every current line lets issue reach the number check, and the refusal text must
        // equal numberWarning's text.
        EXPECT_EQ(refusalOf([&] { corrections.issue(idw, QStringLiteral("x"), corrections.lines(idw), c.number, today); },
                            &text),
                  CorrectionRefused::Reason::Number);
        EXPECT_EQ(text, QString::fromUtf8(c.warning));
        EXPECT_EQ(chargeValues(idw), before) << "the charges' reset is part of the correction";
        EXPECT_EQ(count("select count(*) from faktury where IDWplaty= :w", idw), 1);
        EXPECT_EQ(count("select count(*) from historiaorvenda"), 0);
    }
    // The supervisor's mode skips the checks, but a taken number is never written twice.
    EXPECT_EQ(refusalOf([&] {
                  corrections.issue(idw, QString(), {}, 3, today, DocumentNumbering::Mode::Supervisor);
              }),
              CorrectionRefused::Reason::Number);
    EXPECT_EQ(count("select count(*) from faktury where IDWplaty= :w", idw), 1);
    EXPECT_EQ(chargeValues(idw), before);

    // Number 1 is free in 2026 because the sequence restarts with the year, so this call with no
    // lines succeeds.
    corrections.issue(idw, QString(), {}, 1, QDate(2026, 1, 5));
    EXPECT_EQ(scalar(QStringLiteral("select numer from faktury where IDWplaty= :w and status='K'"),
                     {{QStringLiteral("w"), idw}})
                  .toInt(),
              1)
        << "a new year starts its own sequence";
}

TEST_F(CorrectionsTest, StartingACorrectionWritesNothing)
{
    const int idw = paymentWithStaleCharge("");
    const QList<ChargeValues> before = chargeValues(idw);
    // kindFor, lines and proposal only read, so the charges and the document count must be
    // unchanged afterwards.
    corrections.kindFor(idw);
    corrections.lines(idw);
    corrections.proposal(DocumentKind::Correction, today);
    EXPECT_EQ(chargeValues(idw), before) << "a cancelled correction leaves the charges as they were";
    EXPECT_EQ(count("select count(*) from faktury where IDWplaty= :w", idw), 1);
}

TEST_F(CorrectionsTest, RemovalDeletesTheCorrectionElseTheNoteCorrectionAndRestoresTheCharges)
{
    const int onlyK = paymentWithStaleCharge("");
    // onlyK and onlyNK get one correction each, both gets NK then K numbered 2, and none gets no
    // correction.
    addCorrection(onlyK, "K", 1);
    const int onlyNK = paymentWithStaleCharge("N");
    addCorrection(onlyNK, "NK", 1);
    const int both = paymentWithStaleCharge("N");
    addCorrection(both, "NK", 2);
    addCorrection(both, "K", 2);
    const int none = paymentWithStaleCharge("");

    const struct
    {
        int idw;
        bool removed;
        int kLeft;
        int nkLeft;
        bool restored; // the charges back to quantity 1 and their own amount
    } cases[] = {{onlyK, true, 0, 0, true}, {onlyNK, true, 0, 0, true}, {both, true, 0, 1, false}, {none, false, 0, 0, false}};
    const QList<ChargeValues> asInvoiced{{1, 150000}, {1, 150000}, {1, 30000}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.idw);
        const QList<ChargeValues> before = chargeValues(c.idw);
        const int history = count("select count(*) from historiaorvenda where co='Usunięcie korekty'");
        EXPECT_EQ(corrections.remove(c.idw), c.removed);
        EXPECT_EQ(count("select count(*) from faktury where IDWplaty= :w and status='K'", c.idw), c.kLeft);
        EXPECT_EQ(count("select count(*) from faktury where IDWplaty= :w and status='NK'", c.idw), c.nkLeft);
        EXPECT_EQ(count("select count(*) from faktury where IDWplaty= :w and isnull(status,'') in ('','N')", c.idw), 1)
            << "the corrected document stays";
        EXPECT_EQ(chargeValues(c.idw), c.restored ? asInvoiced : before);
        // Each successful removal adds exactly one history entry, and a failed one adds none.
        EXPECT_EQ(count("select count(*) from historiaorvenda where co='Usunięcie korekty'"), history + int(c.removed));
    }
}

} // namespace
