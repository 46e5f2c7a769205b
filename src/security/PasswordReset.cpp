/*
 * Runs a password reset in three calls that must come in order. sendCode() looks up the login and
 * texts a code, checkCode() compares what the user typed, and setNewPassword() stores the password
 * once the code has been accepted. The state between the calls lives in the object: the account
 * id, the code, the count of wrong tries and whether the code was accepted. forget() clears that
 * state whenever a step fails or finishes. The database connection is opened by the opener on the
 * first sendCode() that gets past the gateway check, and is kept for later calls.
 */
#include "security/PasswordReset.h"

#include "core/Database.h"
#include "security/PasswordHash.h"
#include "security/PasswordRules.h"
#include "security/SmsSender.h"
#include "security/UsersTable.h"

#include <QRandomGenerator>

#include <stdexcept>

namespace {
const QString caption = QStringLiteral("Reset hasła");
}

PasswordReset::PasswordReset(TNewSecurity::ConnectionOpener opener, const SmsSender &sms)
    : m_opener(std::move(opener))
    , m_sms(sms)
{
}

PasswordReset::~PasswordReset() = default;

int PasswordReset::drawCode()
{
    // QRandomGenerator::bounded excludes its upper bound, which is where the range's top of 9998
    // comes from.
    return static_cast<int>(QRandomGenerator::system()->bounded(1001, 9999));
}

UserMessage PasswordReset::wrongCodeMessage()
{
    return {QStringLiteral("Podałeś błędny kod"), caption, UserMessage::Icon::Error};
}

void PasswordReset::forget()
{
    m_idusera.reset();
    m_code.reset();
    m_wrongCodes = 0;
    m_codeAccepted = false;
}

UserMessage PasswordReset::requestMessage(CodeRequest request)
{
    const QString tryLater = QStringLiteral(" Spróbuj ponownie później lub skontaktuj się z administratorem.");
    switch (request) {
    case CodeRequest::AwaitCode:
        return {QStringLiteral("Jeżeli podany login jest poprawny i konto można zresetować, kod został wysłany SMS-em "
                               "na numer telefonu zapisany w programie. Jeżeli SMS nie dotrze, skontaktuj się "
                               "z administratorem."),
                caption, UserMessage::Icon::Information};
    case CodeRequest::NoGateway:
        return {QStringLiteral("Nie można wysłać kodu: w ustawieniach programu nie wskazano bramki SMS. "
                               "Skontaktuj się z administratorem."),
                caption, UserMessage::Icon::Error};
    case CodeRequest::GatewayRefused:
        return {QStringLiteral("Nie udało się wysłać kodu: bramka SMS odrzuciła wiadomość.") + tryLater, caption,
                UserMessage::Icon::Error};
    case CodeRequest::GatewayUnreachable:
        return {QStringLiteral("Nie udało się wysłać kodu: brak połączenia z bramką SMS.") + tryLater, caption,
                UserMessage::Icon::Error};
    }
    // Reached only for a value outside the enum, and gives an empty message.
    return {};
}

PasswordReset::CodeRequest PasswordReset::sendCode(const QString &login)
{
    // Any earlier code is voided, and a password stored in a previous round is no longer reported.
    forget();
    m_passwordStored = false;
    if (!m_sms.configured())
        return CodeRequest::NoGateway;
    if (!m_database)
        m_database = m_opener();
    const QList<UserAccount> accounts = UsersTable(*m_database).findByName(login.trimmed());
    // An account that gets no code ends in the same answer as one whose code was sent.
    if (accounts.size() != 1 || !accounts.first().canReset || accounts.first().phone.trimmed().isEmpty())
        return CodeRequest::AwaitCode;
    m_idusera = accounts.first().idusera;
    // The code is kept before sending, so checkCode() can compare against it once the gateway
    // takes the message.
    m_code = drawCode();
    const SmsDelivery delivery = m_sms.send(accounts.first().phone, QString::number(*m_code));
    if (delivery == SmsDelivery::Sent)
        return CodeRequest::AwaitCode;
    // A code the gateway did not take is dropped, so typing it later counts as wrong.
    forget();
    return delivery == SmsDelivery::Refused         ? CodeRequest::GatewayRefused
           : delivery == SmsDelivery::NotConfigured ? CodeRequest::NoGateway
                                                    : CodeRequest::GatewayUnreachable;
}

PasswordReset::CodeCheck PasswordReset::checkCode(const QString &typed)
{
    // The typed text is trimmed. With no code kept (none sent, or voided by a failure or
    // StartOver), every try counts as wrong.
    if (m_code && typed.trimmed() == QString::number(*m_code)) {
        // The account is read again, so one that was barred or removed after the code was sent
        // starts over instead of being accepted.
        const std::optional<UserAccount> account = UsersTable(*m_database).findById(*m_idusera);
        if (account && account->canReset) {
            // The code is dropped once accepted, so checking the same code again counts as a wrong
            // try.
            m_code.reset();
            m_codeAccepted = true;
            return CodeCheck::Accepted;
        }
        forget();
        return CodeCheck::StartOver;
    }
    // With codeTries at 3, the third wrong code returns StartOver instead of Wrong and clears the
    // state.
    if (++m_wrongCodes >= codeTries) {
        forget();
        return CodeCheck::StartOver;
    }
    return CodeCheck::Wrong;
}

UserMessage PasswordReset::setNewPassword(const QString &newPassword, const QString &repeated)
{
    // Calling this without an accepted code is a misuse of the order of calls, not an input error,
    // so it throws.
    if (!m_codeAccepted || !m_idusera)
        throw std::logic_error("new password without an accepted code");
    UsersTable users(*m_database);
    const std::optional<UserAccount> account = users.findById(*m_idusera);
    if (!account) {
        forget();
        return wrongCodeMessage();
    }
    // The new password must differ from the one it replaces.
    QString problem = PasswordRules::newPasswordProblem(newPassword, repeated, QString());
    // Reusing the current password is caught by comparing hashes, and is answered with the
    // requirements text.
    if (problem.isEmpty() && PasswordHash::of(newPassword) == account->pass)
        problem = PasswordRules::requirementsText();
    if (!problem.isEmpty())
        return {problem, caption, UserMessage::Icon::Error};

    users.storeReset(account->idusera, PasswordHash::of(newPassword),
                     QDateTime::currentDateTime().addSecs(PasswordRules::validitySeconds));
    // forget() clears m_codeAccepted, so a second call throws. m_passwordStored stays true until
    // the next sendCode().
    forget();
    m_passwordStored = true;
    return {QStringLiteral("Twoje konto zostało zresetowane."), caption, UserMessage::Icon::Information};
}
