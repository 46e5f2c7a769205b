/*
 * Builds the data module's parts in a fixed order, because each one needs those made before it.
 * Security comes first, then the main connection, then the error log on that connection, then the
 * start-up repairs using both, then the catalogue and the student register. The splash callback is
 * called before each stage. The web database is opened lazily in adocw, and after a login change
 * userChanged passes the user's name to the parts that record it.
 */
#include "datamodule/TdaneDB.h"

#include "core/DBConnect.h"
#include "core/Database.h"
#include "core/MainDatabase.h"
#include "core/SettingsStore.h"
#include "core/SqlQuery.h"
#include "core/StartupRepairs.h"
#include "core/StudentRegister.h"
#include "catalogue/TObiekty.h"
#include "security/TNewSecurity.h"

#include <QSettings>

namespace {

// The name written as the issuer of documents that have none: an installation value.
QString defaultIssuer()
{
    // Read on each call; when the key is absent, QSettings returns the given fallback text.
    const auto settings = SettingsStore::open();
    return settings->value(QStringLiteral("Faktury/DomyslnyWystawca"), QStringLiteral("Kwestura")).toString();
}

// A null SplashStep, which is the constructor's default, just skips the announcement.
void step(const TdaneDB::SplashStep &splashStep, const QString &text)
{
    if (splashStep)
        splashStep(text);
}

} // namespace

// Delegates with TNewSecurity::mainDatabase() as the opener, so both constructors share one
// start-up sequence.
TdaneDB::TdaneDB(const SplashStep &splashStep, const QDate &today)
    : TdaneDB(TNewSecurity::mainDatabase(), splashStep, today)
{
}

TdaneDB::TdaneDB(const DatabaseOpener &openMain, const SplashStep &splashStep, const QDate &today)
{
    step(splashStep, QStringLiteral("Tworzę model zabezpieczeń..."));
    m_security = std::make_unique<TNewSecurity>(openMain, true);
    // A second call of the opener gives the data module its own connection, separate from the one
    // the security object opened.
    m_adoc = openMain();
    m_errorLog = std::make_unique<ErrorLog>(*m_adoc);
    // Open-result messages from the main connection go to the error log under the class
    // EOpenResult; the lambda uses m_errorLog, which is created just above.
    m_adoc->setOpenResultReporter(
        [this](const QString &text) { m_errorLog->SaveErrorLog(text, QStringLiteral("EOpenResult")); });
    step(splashStep, QStringLiteral("Aktualizuję bazę..."));
    StartupRepairs repairs(*m_adoc, *m_errorLog);
    repairs.run(today, defaultIssuer());
    // The failure list is copied out before the repairs object goes out of scope at the end of the
    // constructor.
    m_startupRepairFailures = repairs.failures();
    step(splashStep, QStringLiteral("Tworzę obiektowy model danych..."));
    // The catalogue's own progress texts are passed on through the same splash callback.
    m_obiekty = std::make_unique<TObiekty>(*m_adoc, QString(), [&](const QString &text) { step(splashStep, text); });
    step(splashStep, QStringLiteral("Otwieram bazę studentów..."));
    m_register = std::make_unique<StudentRegister>(*m_adoc);
    m_register->open();
}

TdaneDB::~TdaneDB() = default;

void TdaneDB::assign(const TNewSecurity &login)
{
    m_security->assign(login);
    userChanged();
}

void TdaneDB::LogFull()
{
    m_security->LogFull();
    userChanged();
}

void TdaneDB::userChanged()
{
    // Both the error log and the payments part of the catalogue take the name from the security
    // object after it changes.
    m_errorLog->setUserName(m_security->NazwaUsera());
    m_obiekty->Wplaty.setUserName(m_security->NazwaUsera());
}

Database &TdaneDB::adocw()
{
    // The web settings are read on the first call only; later calls reuse the open connection even
    // if the settings have changed since.
    if (!m_adocw) {
        const TDBWWW settings;
        m_adocw = settings.Engine() == TDBConnect::TEngine::SQLite
            ? Database::openSqlite(settings.sqliteFilePath())
            : Database::openOdbc(settings.CreateOdbcConnectionString());
    }
    return *m_adocw;
}

QString TdaneDB::PayerText(int studentId)
{
    SqlQuery student = m_adoc->prepare(QStringLiteral(
        "select idplatnika, imie, nazwisko, adreszameldowania, kodzameldowania, miastozameldowania "
        "from studenci where id= :i"));
    student.bind(QStringLiteral("i"), studentId).execute();
    // An unknown student id gives an empty text.
    if (!student.next())
        return {};
    const int payerId = student.toInt(0);
    const QString ownText = QStringLiteral("%1 %2, %3, %4 %5")
                                .arg(student.text(1), student.text(2), student.text(3), student.text(4), student.text(5));
    // The student query is finished before the payer query runs on the same connection.
    student.finish();
    // A payer id of 0 means the student has no payer; a payer id with no matching row also falls
    // back to the student's own text.
    if (payerId != 0) {
        SqlQuery payer = m_adoc->prepare(
            QStringLiteral("select nazwa, adres, kod, miasto, nip from platnicy where idplatnika= :i"));
        payer.bind(QStringLiteral("i"), payerId).execute();
        if (payer.next())
            return QStringLiteral("%1, %2, %3 %4 (%5)")
                .arg(payer.text(0), payer.text(1), payer.text(2), payer.text(3), payer.text(4));
    }
    return ownText;
}
