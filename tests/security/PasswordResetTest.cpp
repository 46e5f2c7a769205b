/*
 * Tests PasswordReset, which texts a code through an SmsSender and, once the code is accepted,
 * lets the user store a new password. The fixture's RecordingSms keeps every phone number and
 * message handed to it, so the tests read the sent code back from codes and choose the gateway's
 * answer. The calls go in the order sendCode, checkCode, setNewPassword. Too many wrong codes void
 * the code, and setNewPassword without an accepted code throws std::logic_error.
 */
#include "security/SecurityFixture.h"

#include "core/SqlValue.h"
#include "security/PasswordHash.h"
#include "security/PasswordReset.h"
#include "security/RecordingSms.h"

using CodeCheck = PasswordReset::CodeCheck;
using CodeRequest = PasswordReset::CodeRequest;

class Reset : public SecurityFixture
{
protected:
    // Each call builds a new reset on its own connection, all sharing the one recorder.
    std::unique_ptr<PasswordReset> reset() { return std::make_unique<PasswordReset>(opener(), sms); }

    // A code that differs from the one sent.
    QString wrongCode() const { return codes.last() == "1001" ? "1002" : "1001"; }

    RecordingSms sms;
    // These are references into the recorder, so they always show what it holds now.
    const QStringList &sentTo = sms.phones;
    const QStringList &codes = sms.messages;
};

TEST_F(Reset, TheRightCodeLetsTheUserChooseANewPasswordAndUnlocks)
{
    User user;
    user.ile = 3;
    user.blokada = true;
    user.wygasa = QDateTime::currentDateTime().addDays(-5);
    const int id = addUser(user);
    auto reset = this->reset();

    // Blanks around the login are ignored when looking up the account.
    EXPECT_EQ(reset->sendCode("  jkowal "), CodeRequest::AwaitCode);
    ASSERT_EQ(codes.size(), 1);
    EXPECT_EQ(sentTo.first(), "600100200");
    EXPECT_EQ(reset->checkCode(wrongCode()), CodeCheck::Wrong);
    EXPECT_EQ(reset->checkCode(codes.first()), CodeCheck::Accepted);

    // A password that breaks the rules, a mismatched repeat and the unchanged password are each
    // refused, and the account stays locked.
    for (const auto &[fresh, repeated] : {std::pair<QString, QString>{"abcdefg", "abcdefg"},
                                          {"abc1234", "abc1235"},
                                          {"Haslo123", "Haslo123"}}) {
        const UserMessage refusal = reset->setNewPassword(fresh, repeated);
        EXPECT_EQ(refusal.icon, UserMessage::Icon::Error) << fresh.toStdString();
        EXPECT_FALSE(reset->passwordStored());
    }
    EXPECT_TRUE(SqlValue::toBool(stored(id, "blokada")));

    const UserMessage done = reset->setNewPassword("abc1234", "abc1234");
    EXPECT_EQ(done.text, "Twoje konto zostało zresetowane.");
    EXPECT_TRUE(reset->passwordStored());
    EXPECT_EQ(stored(id, "pass").toString(), PasswordHash::of("abc1234"));
    EXPECT_FALSE(SqlValue::toBool(stored(id, "blokada")));
    EXPECT_EQ(stored(id, "ile").toInt(), 0);
    EXPECT_GT(SqlValue::toDateTime(stored(id, "wygasa")), QDateTime::currentDateTime().addDays(27));

    EXPECT_EQ(security()->attempt("jkowal", "abc1234").step, LoginOutcome::Step::LoggedIn);
    // Afterwards only the chosen password logs in; the login name used as a password does not.
    EXPECT_NE(security()->attempt("jkowal", "jkowal").step, LoginOutcome::Step::LoggedIn);
}

TEST_F(Reset, WrongCodesStartTheResetOver)
{
    addUser({});
    auto reset = this->reset();
    reset->sendCode("jkowal");
    const QString sent = codes.last();
    // codeTries - 1 wrong codes answer Wrong and the next one answers StartOver; if codeTries were
    // 3, that would be two Wrong and then StartOver.
    for (int i = 1; i < PasswordReset::codeTries; ++i)
        EXPECT_EQ(reset->checkCode(wrongCode()), CodeCheck::Wrong);
    EXPECT_EQ(reset->checkCode(wrongCode()), CodeCheck::StartOver);
    // The old code is spent.
    EXPECT_NE(reset->checkCode(sent), CodeCheck::Accepted);
    EXPECT_THROW(reset->setNewPassword("abc1234", "abc1234"), std::logic_error);

    // A second sendCode texts a new code, and that one is accepted.
    reset->sendCode("jkowal");
    EXPECT_EQ(reset->checkCode(codes.last()), CodeCheck::Accepted);
}

// Only a gateway fault for an account that would get a code shows: every
// other login reads like one that got its code.
TEST_F(Reset, TheAnswerTellsOnlyGatewayFaultsApart)
{
    // twin is added twice so the login dwa matches two rows; bez has only a blank phone; zakaz has
    // canreset false.
    addUser({});
    User barred;
    barred.username = "zakaz";
    barred.canreset = false;
    addUser(barred);
    User twin;
    twin.username = "dwa";
    addUser(twin);
    addUser(twin);
    User withoutPhone;
    withoutPhone.username = "bez";
    withoutPhone.phone = " ";
    addUser(withoutPhone);

    const struct
    {
        const char *login;
        bool hasGateway;
        SmsDelivery answer;
        CodeRequest request;
        bool sent;
    } cases[] = {
        {"jkowal", true, SmsDelivery::Sent, CodeRequest::AwaitCode, true},
        {"nikt", true, SmsDelivery::Sent, CodeRequest::AwaitCode, false},
        {"zakaz", true, SmsDelivery::Sent, CodeRequest::AwaitCode, false},
        {"dwa", true, SmsDelivery::Sent, CodeRequest::AwaitCode, false},
        {"bez", true, SmsDelivery::Sent, CodeRequest::AwaitCode, false},
        {"", true, SmsDelivery::Sent, CodeRequest::AwaitCode, false},
        {"jkowal", false, SmsDelivery::NotConfigured, CodeRequest::NoGateway, false},
        {"nikt", false, SmsDelivery::NotConfigured, CodeRequest::NoGateway, false},
        {"jkowal", true, SmsDelivery::Refused, CodeRequest::GatewayRefused, true},
        {"nikt", true, SmsDelivery::Refused, CodeRequest::AwaitCode, false},
        {"jkowal", true, SmsDelivery::Unreachable, CodeRequest::GatewayUnreachable, true},
        {"zakaz", true, SmsDelivery::Unreachable, CodeRequest::AwaitCode, false},
    };
    for (const auto &c : cases) {
        sms.hasGateway = c.hasGateway;
        sms.answer = c.answer;
        const qsizetype before = codes.size();
        auto reset = this->reset();
        EXPECT_EQ(reset->sendCode(c.login), c.request) << c.login << " " << int(c.answer);
        // A message reaches the recorder only for jkowal, the one account that qualifies, and
        // never when no gateway is configured.
        ASSERT_EQ(codes.size() > before, c.sent) << c.login << " " << int(c.answer);
        // A code the gateway did not take is void, and without a code nothing is right.
        const QString typed = c.sent ? codes.last() : QStringLiteral("5000");
        // A code is accepted only if it was recorded and the request answered AwaitCode; when
        // nothing was sent, 5000 cannot match a code.
        EXPECT_EQ(reset->checkCode(typed) == CodeCheck::Accepted, c.request == CodeRequest::AwaitCode && c.sent)
            << c.login << " " << int(c.answer);
    }
}

// Five hundred draws must all fall within 1001 to 9998 inclusive.
TEST(ResetCode, DrawnFromTheAgreedRange)
{
    for (int i = 0; i < 500; ++i) {
        const int code = PasswordReset::drawCode();
        ASSERT_GE(code, 1001);
        ASSERT_LE(code, 9998);
    }
}
