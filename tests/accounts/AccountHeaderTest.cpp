/*
 * Checks how account headers turn raw values into display text and flags: status codes into status
 * labels, name and date formatting, account-number and interest-kind labels, and a whole header
 * built from one student row through a column lookup. No database is used. Rows are plain hashes,
 * so any column a test leaves out reads as a null QVariant.
 */
#include "accounts/AccountHeader.h"

#include <QDateTime>
#include <QHash>
#include <gtest/gtest.h>

namespace {

// Builds a header from a hash keyed by lowercase column names. The lookup lowercases whatever name
// AccountHeader asks for, so the column case used by the code under test does not matter, and a
// missing column yields a null QVariant.
AccountHeader headerOf(const QHash<QString, QVariant> &row)
{
    return AccountHeader::of([&row](const QString &column) { return row.value(column.toLower()); }, {});
}

TEST(AccountStatusText, StatusNamesAndFinancialArchive)
{
    // Codes 1 to 8 have names. Code 0, the unknown 9 and a null status all give empty text, and
    // without the archive flag no label is small.
    const struct
    {
        QVariant status;
        const char *text;
    } cases[] = {
        {0, ""},           {1, "Archiwum"},    {2, "Urlop dziekański"},     {3, "Absolwent"},
        {4, "eRekrutacja"}, {5, "Absolwent bez dyplomu"}, {6, "Zawieszony w prawach"}, {7, "Rezygnacja"},
        {8, "Skreślenie"}, {9, ""},            {QVariant(), ""},
    };
    for (const auto &c : cases) {
        const AccountStatusText label = AccountStatusText::of(c.status, false, QVariant());
        EXPECT_EQ(label.text, QString::fromUtf8(c.text)) << c.status.toInt();
        EXPECT_FALSE(label.small);
    }

    // The archive flag with a date replaces the status name with a small label that ends in the
    // date written out in Polish.
    const AccountStatusText archive =
        AccountStatusText::of(1, true, QDateTime(QDate(2026, 5, 7), QTime(10, 0)));
    EXPECT_EQ(archive.text, QStringLiteral("Archiwum finansowe do 7 maja 2026"));
    EXPECT_TRUE(archive.small);
    // In the archive without a date, or a date without the archive: the status.
    EXPECT_EQ(AccountStatusText::of(1, true, QVariant()).text, QStringLiteral("Archiwum"));
    EXPECT_EQ(AccountStatusText::of(3, false, QDate(2026, 5, 7)).text, QStringLiteral("Absolwent"));
}

TEST(AccountHeader, NameDatesAndLabels)
{
    EXPECT_EQ(AccountHeader::fullName(QStringLiteral("Jan"), QString(), QStringLiteral("Nowak")), QStringLiteral("Jan Nowak"));
    EXPECT_EQ(AccountHeader::fullName(QStringLiteral("Jan "), QStringLiteral(" Maria"), QStringLiteral("Nowak")),
              QStringLiteral("Jan Maria Nowak"));
    // The exact moment 1 January 2000 01:01:00 counts as no date, while one second later is
    // written out, so the comparison is exact to the second.
    EXPECT_EQ(AccountHeader::headerDate(QDateTime(QDate(2000, 1, 1), QTime(1, 1, 0))), QString());
    EXPECT_EQ(AccountHeader::headerDate(QDateTime(QDate(2000, 1, 1), QTime(1, 1, 1))), QStringLiteral("1 stycznia 2000"));
    EXPECT_EQ(AccountHeader::headerDate(QVariant()), QString());
    EXPECT_EQ(AccountHeader::accountNumber(QString()), QStringLiteral("<Brak>"));
    EXPECT_EQ(AccountHeader::interestKindText(QVariant()), QStringLiteral("Odsetki umowne (karne)"));
    EXPECT_EQ(AccountHeader::interestKindText(1), QStringLiteral("Odsetki ustawowe"));
}

TEST(AccountHeader, NullFlagsCountAsNotSetAndInvoiceTextsFollowTheFlags)
{
    // A row that holds only a status leaves every flag null. Each null must read as false, and the
    // texts fall back to their not-set forms, with "<Brak>" for the missing account.
    const AccountHeader nulls = headerOf({{QStringLiteral("status"), 0}});
    EXPECT_FALSE(nulls.settled);
    EXPECT_FALSE(nulls.premiumNoticeVisible);
    EXPECT_EQ(nulls.invoiceButton, QStringLiteral("NIE wysyłać faktury"));
    EXPECT_FALSE(nulls.invoiceButtonBold);
    EXPECT_EQ(nulls.autoInvoiceLink, QStringLiteral("Nie wysyłaj automatycznie faktur"));
    EXPECT_EQ(nulls.kontoWplaty, QStringLiteral("<Brak>"));
    EXPECT_TRUE(nulls.gradePanelVisible);
    EXPECT_FALSE(nulls.averageCommandAvailable);
    EXPECT_EQ(nulls.additionalServicesPerson, QStringLiteral("-"));

    // With these values the grade panel is hidden and the average command is available, the
    // reverse of the status-0 row above.
    const AccountHeader set = headerOf({{QStringLiteral("status"), 3},
                                        {QStringLiteral("rozliczone"), true},
                                        {QStringLiteral("chcefakture"), true},
                                        {QStringLiteral("studentneedinv"), 1},
                                        {QStringLiteral("premiumset"), true},
                                        {QStringLiteral("kodprom"), QStringLiteral("JESIEN5")},
                                        {QStringLiteral("semestr"), QStringLiteral("II")},
                                        {QStringLiteral("konto"), QStringLiteral("12 3456")}});
    EXPECT_TRUE(set.settled);
    EXPECT_TRUE(set.premiumNoticeVisible);
    EXPECT_EQ(set.invoiceButton, QStringLiteral("WYSŁAĆ fakturę"));
    EXPECT_TRUE(set.invoiceButtonBold);
    EXPECT_EQ(set.autoInvoiceLink, QStringLiteral("Automatycznie wysyłaj faktury"));
    EXPECT_EQ(set.promotionCode, QStringLiteral("Kod promocyjny: JESIEN5"));
    EXPECT_EQ(set.status.text, QStringLiteral("Absolwent"));
    EXPECT_FALSE(set.gradePanelVisible);
    EXPECT_TRUE(set.averageCommandAvailable);
    EXPECT_EQ(set.kontoWplaty, QStringLiteral("12 3456"));
}

} // namespace
