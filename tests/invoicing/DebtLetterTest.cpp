#include "InvoicePrintFixture.h"

#include "accounts/AccountHistory.h"
#include "invoicing/DebtLetter.h"
#include "invoicing/DebtLetterMailing.h"
#include "invoicing/MailMessage.h"
#include "reports/render/ReportPdf.h"
#include "support/PdfText.h"
#include "support/SmtpStandIn.h"

#include <QTemporaryDir>

namespace {

// Reference day passed to DebtLetter::read; a charge due on this day is expected in the letter,
// one due a day later is not.
const QDate today(2026, 12, 14);
const QString account = QStringLiteral("jan.kasjer@uczelnia.example");
const QString password = QStringLiteral("Moje-hasło7");

class DebtLetterTest : public InvoicePrintFixture
{
protected:
    // Inserts one obciazenia row for the fixture's student. cents goes through Money::fromCents,
    // so 120000 prints as 1 200,00. paid is stored as 1 or 0, and lcid defaults to a null
    // QVariant. The PDF test expects the charge with lcid 1031 to print in euros and the others in
    // złoty.
    void addCharge(const char *zaCo, const QDate &due, qint64 cents, bool paid = false, QVariant lcid = {})
    {
        insert(QStringLiteral("obciazenia"), {{"IDStudenta", student},
                                              {"ZaCo", QString::fromUtf8(zaCo)},
                                              {"DataWymagalnosci", due.startOfDay()},
                                              {"Kwota", QVariant::fromValue(Money::fromCents(cents))},
                                              {"Zaplacone", paid ? 1 : 0},
                                              {"lcid", lcid}});
    }

    // The column name is spliced into the SQL inside brackets, so a name with a hyphen such as
    // E-mail works. Only the value and the student id are bound parameters, so column must come
    // from test code.
    void setStudent(const QString &column, const QVariant &value)
    {
        db->execute(QStringLiteral("update studenci set [%1] = :v where ID = :s").arg(column),
                    {{QStringLiteral("v"), value}, {QStringLiteral("s"), student}});
    }

    // Every call writes to the same path in the test's temporary folder and returns that path for
    // pdfText to read.
    QString pdfOf(const DebtLetter &letter)
    {
        const QString path = m_folder.filePath(QStringLiteral("document.pdf"));
        ReportPdf::write(letter.layout(), path);
        return path;
    }

    // Holds the rendered PDF and the options files; QTemporaryDir removes it with the fixture.
    QTemporaryDir m_folder;
};

} // namespace

// Of the five charges, the instalment due tomorrow and the paid one must be left out. The two
// unpaid charges sharing a due date are expected with Akademik first, even though it was inserted
// after rata 2.
TEST_F(DebtLetterTest, OnlyUnpaidChargesDueByTodayInDueDateOrder)
{
    addCharge("Czesne - rata 2", QDate(2026, 11, 10), 120000);
    addCharge("Odsetki", today, 1250);
    addCharge("Czesne - rata 3", today.addDays(1), 120000);
    addCharge("Czesne - rata 1", QDate(2026, 10, 10), 120000, true);
    addCharge("Akademik", QDate(2026, 11, 10), 45000, false, 1031);
    // Stored as -286500 cents; the letter is expected to print it as -2 865,00 zł.
    setStudent(QStringLiteral("Saldo"), QVariant::fromValue(Money::fromCents(-286500)));
    // Stored with surrounding spaces; read is expected to trim them.
    setStudent(QStringLiteral("E-mail"), QStringLiteral(" zaneta@poczta.example "));

    const DebtLetter letter = DebtLetter::read(*db, student, today);

    EXPECT_EQ(letter.studentName, QStringLiteral("Żaneta Wiśniewska"));
    EXPECT_EQ(letter.email, QStringLiteral("zaneta@poczta.example"));
    EXPECT_EQ(letter.konto, QStringLiteral("PL61109010140000071219812874"));
    EXPECT_EQ(letter.saldo, Money::fromCents(-286500));
    QStringList titles;
    for (const DebtLetter::Charge &charge : letter.charges)
        titles << charge.zaCo;
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Akademik"), QStringLiteral("Czesne - rata 2"),
                                   QStringLiteral("Odsetki")}));

    // seller and kierunek are assigned by hand on a copy before rendering, and the text check
    // expects both to appear.
    DebtLetter printed = letter;
    printed.seller = QStringLiteral("Akademia Testowa");
    printed.kierunek = QStringLiteral("Zarządzanie");
    // simplified() collapses the line breaks and runs of spaces left by PDF text extraction, so
    // each expected table row can match as a single phrase.
    const QString text = pdfText(pdfOf(printed)).simplified();
    for (const QString &expected :
         {QStringLiteral("Akademia Testowa"), QStringLiteral("Zadłużenie: Żaneta Wiśniewska"),
          QStringLiteral("Zarządzanie"), QStringLiteral("1 Akademik 10.11.2026 450,00 €"),
          QStringLiteral("2 Czesne - rata 2 10.11.2026 1 200,00 zł"), QStringLiteral("3 Odsetki 14.12.2026 12,50 zł"),
          QStringLiteral("Aktualne saldo finansowe Twojego konta: -2 865,00 zł"),
          QStringLiteral("Indywidualny numer konta bankowego do wpłat: PL61109010140000071219812874")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
}

// With nothing overdue, the letter must still render its table header and closing request, and the
// instalment that is not yet due must not appear.
TEST_F(DebtLetterTest, WithoutOverdueChargesTheLetterKeepsItsSummary)
{
    addCharge("Czesne - rata 3", today.addDays(1), 120000);
    const DebtLetter letter = DebtLetter::read(*db, student, today);
    EXPECT_TRUE(letter.charges.isEmpty());

    const QString text = pdfText(pdfOf(letter));
    EXPECT_TRUE(text.contains(QStringLiteral("Data wymagalności")));
    EXPECT_TRUE(text.contains(QStringLiteral("Prosimy o jak najszybsze uregulowanie należności.")));
    EXPECT_FALSE(text.contains(QStringLiteral("rata 3")));
}

TEST_F(DebtLetterTest, MailedFromTheUsersMailboxWithTheLetterAttached)
{
    SmtpStandIn server(account, password);
    MailSettings service;
    service.host = QStringLiteral("localhost");
    service.port = server.port();
    service.caFile = server.certificateFile();
    service.displayName = QStringLiteral("Akademia Testowa");
    // The user name given here is the one AccountHistory is queried with below, so history() sees
    // the entries this mailing writes.
    DebtLetterMailing mailing(*db, QStringLiteral("Jan Kasjer"), service);
    const DebtLetterMailing::Options options{QStringLiteral("Zaległe opłaty"),
                                             QStringLiteral("Dzień dobry,\nw załączniku zestawienie."), account};
    const QByteArray pdf("%PDF-1.4 list");
    // Re-reads the student's account history on each call and returns the co text of every change.
    const auto history = [&] {
        QStringList texts;
        for (const AccountHistory::Change &change : AccountHistory(*db, QStringLiteral("Jan Kasjer")).changes(student))
            texts << change.co;
        return texts;
    };

    // Returns the MailRefused text of a failed send, or an empty string when send does not throw.
    const auto refusal = [&](const QString &to, const QString &typed) {
        try {
            mailing.send(student, to, options, typed, pdf);
        } catch (const MailRefused &refused) {
            return refused.text();
        }
        return QString();
    };
    // A wrong password fails at login, and an empty recipient has its own refusal text. Neither
    // attempt may write history or deliver a message.
    EXPECT_EQ(refusal(QStringLiteral("zaneta@poczta.example"), QStringLiteral("złe")),
              QStringLiteral("Serwer poczty odrzucił logowanie."));
    EXPECT_EQ(refusal(QString(), password), QStringLiteral("Student nie ma adresu e-mail."));
    EXPECT_TRUE(history().isEmpty());
    EXPECT_TRUE(server.received().isEmpty());

    // The successful send must deliver one message from the login account to the given address. It
    // carries a UTF-8 plain-text body and the PDF bytes base64-encoded under document.pdf.
    mailing.send(student, QStringLiteral("zaneta@poczta.example"), options, password, pdf);

    const QList<SmtpStandIn::Message> received = server.received();
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0].from, account.toUtf8());
    EXPECT_EQ(received[0].recipients, QList<QByteArray>{"zaneta@poczta.example"});
    EXPECT_TRUE(received[0].content.contains("filename=\"document.pdf\""));
    EXPECT_TRUE(received[0].content.contains("Content-Type: text/plain; charset=UTF-8"));
    EXPECT_TRUE(received[0].content.contains(pdf.toBase64()));
    // The expected history text ends in a space and is compared exactly.
    EXPECT_EQ(history(), QStringList{QStringLiteral("Wysłano maila z wezwaniem do zapłaty ")});
}

// Subject, body and sender must load back unchanged despite a dash, blank lines, a comma and
// quotes, and the file must contain a [Wysylka] section.
TEST_F(DebtLetterTest, MailingOptionsSurviveInTheirFileWithoutThePassword)
{
    const QString path = m_folder.filePath(QStringLiteral("opcje.dat"));
    const DebtLetterMailing::Options options{QStringLiteral("Zaległość – czesne"),
                                             QStringLiteral("Dzień dobry,\n\nprosimy o wpłatę, \"pilne\"."),
                                             QStringLiteral("jan.kasjer@uczelnia.example")};
    options.save(path);

    const DebtLetterMailing::Options loaded = DebtLetterMailing::Options::load(path);
    EXPECT_EQ(loaded.subject, options.subject);
    EXPECT_EQ(loaded.body, options.body);
    EXPECT_EQ(loaded.sender, options.sender);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("[Wysylka]"));
}

// A hand-written file with unquoted commas must give each value whole; some INI readers would
// split such values into lists.
TEST_F(DebtLetterTest, MailingOptionsTypedByHandWithCommasReadWhole)
{
    const QString path = m_folder.filePath(QStringLiteral("opcje.dat"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("[Wysylka]\nTemat=Zaległość,czesne\nTresc=W załączniku wezwanie,prosimy o wpłatę.\n"
                              "Mail=jan.kasjer@uczelnia.example\n")
                   .toUtf8());
    file.close();

    const DebtLetterMailing::Options loaded = DebtLetterMailing::Options::load(path);
    EXPECT_EQ(loaded.subject, QStringLiteral("Zaległość,czesne"));
    EXPECT_EQ(loaded.body, QStringLiteral("W załączniku wezwanie,prosimy o wpłatę."));
    EXPECT_EQ(loaded.sender, QStringLiteral("jan.kasjer@uczelnia.example"));
}
