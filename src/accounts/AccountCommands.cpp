/*
 * Student-account commands, each issuing its own statements for one student id on studenci or
 * MiesiaceStudenci. The toggles flip a flag in SQL and read the stored value back. Moves in and
 * out of the financial archive, and changes of the person behind the additional services, are
 * written to m_history under the user name. The static addCommands and blockedReason decide
 * whether adding is allowed and which reason to show when it is not. No call order is needed
 * between the methods.
 */
#include "accounts/AccountCommands.h"

#include "banking/AccountNumber.h"
#include "core/Database.h"
#include "core/SqlQuery.h"

#include <QSet>

const QString AccountCommands::additionalServicesCaption = QStringLiteral("WYKAZANE WSZYSTKIE DODATKOWE USŁUGI");

// A settled account always disables adding and shows the settled label, whatever the permission.
// Otherwise adding follows mayModify and the label is hidden: settled false with mayModify true
// gives {true, false}.
AccountCommands::AddCommands AccountCommands::addCommands(bool settled, bool mayModify)
{
    return settled ? AddCommands{false, true} : AddCommands{mayModify, false};
}

QString AccountCommands::blockedReason(const AddCommands &state)
{
    // An empty reason means adding is enabled. Otherwise the visible settled label selects "Konto
    // rozliczone" over the missing-permission text.
    if (state.enabled)
        return {};
    return state.settledLabelVisible ? QStringLiteral("Konto rozliczone") : QStringLiteral("Brak uprawnienia „Modyfikacja”");
}

AccountCommands::AccountCommands(Database &database, const QString &userName)
    : m_database(database)
    , m_userName(userName)
    , m_history(database, userName)
{
}

void AccountCommands::setSettled(int studentId, bool settled)
{
    m_database.execute(QStringLiteral("update studenci set rozliczone = :r where id = :i"),
                       {{QStringLiteral("r"), settled}, {QStringLiteral("i"), studentId}});
}

void AccountCommands::toggleFinancialArchive(int studentId, const QDateTime &now)
{
    // isnull makes a null zaleglosci count as not archived, so the first toggle archives the
    // student.
    const bool inArchive = m_database
                               .scalar(QStringLiteral("select isnull(zaleglosci, 0) from studenci where id = :i"),
                                       {{QStringLiteral("i"), studentId}})
                               .toInt()
        != 0;
    if (inArchive) {
        m_database.execute(QStringLiteral("update studenci set zaleglosci = 0 where id = :i"), {{QStringLiteral("i"), studentId}});
        m_history.DodajHis(QStringLiteral("Student przywrócony z archiwum finansowego"), studentId);
        return;
    }
    // Archiving sets DoKiedyZaleglosci one month ahead. QDateTime::addMonths clamps to the month's
    // last day, so 31 January becomes 28 or 29 February.
    m_database.execute(QStringLiteral("update studenci set zaleglosci = 1, DoKiedyZaleglosci = :d where id = :i"),
                       {{QStringLiteral("d"), now.addMonths(1)}, {QStringLiteral("i"), studentId}});
    m_history.DodajHis(QStringLiteral("Student przeniesiony do archiwum finansowego"), studentId);
}

bool AccountCommands::toggleInvoice(int studentId)
{
    // The flip is done in SQL and then read back, so the result is what is stored; a null value
    // counts as 0 and becomes 1.
    m_database.execute(QStringLiteral("update studenci set ChceFakture = case when isnull(ChceFakture, 0) = 0 then 1 "
                                      "else 0 end where id = :i"),
                       {{QStringLiteral("i"), studentId}});
    return m_database.scalar(QStringLiteral("select isnull(ChceFakture, 0) from studenci where id = :i"),
                             {{QStringLiteral("i"), studentId}})
               .toInt()
        != 0;
}

bool AccountCommands::toggleAutoInvoice(int studentId)
{
    m_database.execute(QStringLiteral("update studenci set StudentNeedInv = case when isnull(StudentNeedInv, 0) = 0 "
                                      "then 1 else 0 end where id = :i"),
                       {{QStringLiteral("i"), studentId}});
    return m_database.scalar(QStringLiteral("select isnull(StudentNeedInv, 0) from studenci where id = :i"),
                             {{QStringLiteral("i"), studentId}})
               .toInt()
        != 0;
}

void AccountCommands::acceptPremium(int studentId)
{
    m_database.execute(QStringLiteral("update studenci set premiumakcept = 1 where id = :i"), {{QStringLiteral("i"), studentId}});
}

void AccountCommands::setPayoutAccount(int studentId, const QString &typed)
{
    // The number is stored in AccountNumber's grouped form, not as typed.
    m_database.execute(QStringLiteral("update studenci set KontoBankowe = :konto where id = :i"),
                       {{QStringLiteral("konto"), AccountNumber::grouped(typed)}, {QStringLiteral("i"), studentId}});
}

void AccountCommands::setPrintedSpecialisation(int studentId, const QString &name)
{
    m_database.execute(QStringLiteral("update studenci set specjalnosc2 = :n where id = :i"),
                       {{QStringLiteral("n"), name}, {QStringLiteral("i"), studentId}});
}

QString AccountCommands::additionalServicesQuestion(bool ticked, const QString &previousPerson) const
{
    // An empty string means no question is asked, because no person was recorded before.
    if (previousPerson.isEmpty())
        return {};
    return QStringLiteral("Student ma  przypisaną osobę która wpisała dodatkowe informację o studencie (uwagi). ")
        + (ticked ? QStringLiteral("Czy chcesz zmienić osobę ") + m_userName : QStringLiteral("Czy chcesz usunąc osobę"))
        + QStringLiteral(" ?");
}

void AccountCommands::setAdditionalServices(int studentId, bool ticked, const QString &previousPerson)
{
    // Ticking records the current user as the person; unticking binds an empty QString in its
    // place.
    m_database.execute(QStringLiteral("update studenci set isDodatkoweUwagi = :t, ktoDodatkoweUwagi = :k where id = :i"),
                       {{QStringLiteral("t"), ticked},
                        {QStringLiteral("k"), ticked ? m_userName : QString()},
                        {QStringLiteral("i"), studentId}});
    // History is written only when a person was recorded before the change.
    if (!previousPerson.isEmpty())
        m_history.DodajHis(QStringLiteral("Zmiana (") + previousPerson
                               + QStringLiteral(") dodatkowe informację o studencie \"") + additionalServicesCaption
                               + u'"',
                           studentId);
}

bool AccountCommands::repairDefaults(int studentId, const QVariant &rodzajKonta, const QVariant &studentNeedInv,
                                     const QVariant &chceFakture)
{
    bool saved = false;
    // rodzajKonta is set to 1 when it is null, blank after trimming, or exactly "0".
    if (rodzajKonta.isNull() || rodzajKonta.toString().trimmed().isEmpty() || rodzajKonta.toString() == u'0') {
        m_database.execute(QStringLiteral("update studenci set rodzajKonta = 1 where id = :i"), {{QStringLiteral("i"), studentId}});
        saved = true;
    }
    if (studentNeedInv.isNull() || chceFakture.isNull()) {
        // isnull keeps a non-null value, so only whichever of the two flags is null becomes 0.
        m_database.execute(QStringLiteral("update studenci set StudentNeedInv = isnull(StudentNeedInv, 0), "
                                          "ChceFakture = isnull(ChceFakture, 0) where id = :i"),
                           {{QStringLiteral("i"), studentId}});
        saved = true;
    }
    // true when at least one of the two updates ran.
    return saved;
}

int AccountCommands::addPaymentMonths(int studentId)
{
    QSet<int> present;
    SqlQuery existing = m_database.prepare(QStringLiteral("select rok, miesiac from MiesiaceStudenci where ids = :s"));
    existing.bind(QStringLiteral("s"), studentId).execute();
    while (existing.next())
        present.insert(existing.toInt(0) * 100 + existing.toInt(1));

    SqlQuery paid = m_database.prepare(QStringLiteral(
        "select distinct year(DataZaplaty), month(DataZaplaty) from wplaty where IDStudenta = :s and DataZaplaty is not null"));
    paid.bind(QStringLiteral("s"), studentId).execute();
    // Missing months are gathered in full while reading and inserted only after the reading loop
    // ends. With no missing month, 0 is returned and no insert is prepared.
    QList<std::pair<int, int>> missing;
    while (paid.next()) {
        const int year = paid.toInt(0);
        const int month = paid.toInt(1);
        if (!present.contains(year * 100 + month))
            missing.append({year, month});
    }
    if (missing.isEmpty())
        return 0;
    SqlQuery insert = m_database.prepare(QStringLiteral(
        "insert into MiesiaceStudenci (ids, miesiac, rok, zamkniety) values (:s, :m, :r, 0)"));
    for (const auto &[year, month] : missing) {
        // One prepared statement is rebound and executed once per missing month, and the count of
        // months added is returned.
        insert.bind(QStringLiteral("s"), studentId).bind(QStringLiteral("m"), month).bind(QStringLiteral("r"), year);
        insert.execute();
    }
    return int(missing.size());
}
