/*
 * Tests PaymentParties, which reads and changes the payer and recipient recorded on a payment. The
 * fixture builds one payment with a document whose Student, Platnik and Odbiorca texts are filled
 * in, so that a change can be seen clearing them.
 */
#include "AccountFixture.h"

#include "accounts/PaymentParties.h"

namespace {

class PaymentPartiesTest : public AccountFixture
{
protected:
    PaymentPartiesTest()
        : payment(addPayment(addStudent(), QDate(2025, 3, 1), QDate(2025, 3, 1), "100"))
    {
        // The update below touches every faktury row, which is just this document.
        addDocument(payment, QString());
        m_db->execute(QStringLiteral("update faktury set Student = 'Nowak Jan', Platnik = 'Firma', Odbiorca = '-'"));
    }

    const int payment;
};

TEST_F(PaymentPartiesTest, UnsetRolesReadAsEachSidesOwn)
{
    // Traced: null and -1 read back as each side's own role, and so does 7 for the recipient,
    // while 2 reads as Nabywca and 0 as Platnik.
    const struct
    {
        QVariant payerRole;
        QVariant recipientRole;
        int payer;
        int recipient;
    } cases[] = {
        {QVariant(), QVariant(), PartyRoles::Platnik, PartyRoles::Odbiorca},
        {-1, 7, PartyRoles::Platnik, PartyRoles::Odbiorca},
        {2, 0, PartyRoles::Nabywca, PartyRoles::Platnik},
    };
    for (const auto &c : cases) {
        // Updates every wplaty row, which here is only the fixture's payment.
        m_db->execute(QStringLiteral("update wplaty set tytulPlatnik = :p, tytulOdbiorca = :o"),
                      {{QStringLiteral("p"), c.payerRole}, {QStringLiteral("o"), c.recipientRole}});
        const PaymentParties::Parties read = PaymentParties(*m_db).of(payment);
        EXPECT_EQ(read.payerRole, c.payer);
        EXPECT_EQ(read.recipientRole, c.recipient);
    }
}

TEST_F(PaymentPartiesTest, AChangeStoresThePartiesAndClearsTheDocumentsTexts)
{
    // Payer id, recipient id and then the two roles, in the order the assertions read them back.
    PaymentParties(*m_db).change(payment, {4, 9, PartyRoles::Nabywca, PartyRoles::Platnik});

    const PaymentParties::Parties read = PaymentParties(*m_db).of(payment);
    EXPECT_EQ(read.payerId, 4);
    EXPECT_EQ(read.recipientId, 9);
    EXPECT_EQ(read.payerRole, PartyRoles::Nabywca);
    EXPECT_EQ(read.recipientRole, PartyRoles::Platnik);
    EXPECT_EQ(count(QStringLiteral("select count(*) from faktury where Student is null and Platnik is null "
                                   "and Odbiorca is null")),
              1);
}

} // namespace
