#include "security/PasswordReset.h"

#include "core/Database.h"
#include "security/PasswordHash.h"
#include "security/PasswordRules.h"
#include "security/UsersTable.h"

#include <QRandomGenerator>

#include <stdexcept>

namespace {
const QString caption = QStringLiteral("Reset hasła");
}

PasswordReset::PasswordReset(TNewSecurity::ConnectionOpener opener, CodeSender sender)
    : m_opener(std::move(opener))
    , m_sender(std::move(sender))
{
}

PasswordReset::~PasswordReset() = default;

int PasswordReset::drawCode()
{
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

void PasswordReset::sendCode(const QString &login)
{
    forget();
    m_passwordStored = false;
    if (!m_database)
        m_database = m_opener();
    const QList<UserAccount> accounts = UsersTable(*m_database).findByName(login.trimmed());
    if (accounts.size() != 1 || !accounts.first().canReset)
        return;
    m_idusera = accounts.first().idusera;
    m_code = drawCode();
    m_sender(accounts.first().phone, QString::number(*m_code));
}

PasswordReset::CodeCheck PasswordReset::checkCode(const QString &typed)
{
    if (m_code && typed.trimmed() == QString::number(*m_code)) {
        const std::optional<UserAccount> account = UsersTable(*m_database).findById(*m_idusera);
        if (account && account->canReset) {
            m_code.reset();
            m_codeAccepted = true;
            return CodeCheck::Accepted;
        }
        forget();
        return CodeCheck::StartOver;
    }
    if (++m_wrongCodes >= codeTries) {
        forget();
        return CodeCheck::StartOver;
    }
    return CodeCheck::Wrong;
}

UserMessage PasswordReset::setNewPassword(const QString &newPassword, const QString &repeated)
{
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
    if (problem.isEmpty() && PasswordHash::of(newPassword) == account->pass)
        problem = PasswordRules::requirementsText();
    if (!problem.isEmpty())
        return {problem, caption, UserMessage::Icon::Error};

    users.storeReset(account->idusera, PasswordHash::of(newPassword),
                     QDateTime::currentDateTime().addSecs(PasswordRules::validitySeconds));
    forget();
    m_passwordStored = true;
    return {QStringLiteral("Twoje konto zostało zresetowane."), caption, UserMessage::Icon::Information};
}
