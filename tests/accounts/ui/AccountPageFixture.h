/*
 * Shared gtest fixture that builds a temporary SQLite register with two students, gives the first
 * one payment and one unpaid charge, and opens an AccountPage on it with a chosen permission list.
 * The constructor only prepares data. Tests must call open() before touching page, and may first
 * change payerText or database rows, because open() builds everything from them. MessageBoxCatcher
 * polls on a timer, so a box raised inside a blocking call is still recorded and answered while
 * the test waits.
 */
#pragma once

#include "accounts/ui/AccountPage.h"
#include "catalogue/TObiekty.h"
#include "core/Database.h"
#include "core/EmbeddedSchema.h"
#include "core/StudentRegister.h"
#include "support/TempHome.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

// An account page on a small register: "Jan Kowalski" (active, one payment
// of October 2025 and one unpaid charge) and "Jan Nowak" (a graduate).
class AccountPageTest : public ::testing::Test
{
protected:
    // home is declared before db, so the temporary directory already exists when this initializer
    // asks it for the database path.
    AccountPageTest()
        : db(Database::openSqlite(home.filePath("konto.db")))
    {
        // The schema must exist before any insert, and the students must be inserted before the
        // payment and charge rows, which bind the returned id in first.
        EmbeddedSchema::ensureMain(*db);
        first = student("Kowalski", 0);
        second = student("Nowak", 3);
        // Data and DataZaplaty both bind to :d, so the payment is dated and paid on the same day.
        db->execute(QStringLiteral("insert into wplaty (IDStudenta, ZaCo, Data, DataZaplaty, Kwota, Sposob, lcid) "
                                   "values (:s, 'Czesne za 10/2025', :d, :d, 500, 'Przelew', 1045)"),
                    {{QStringLiteral("s"), first}, {QStringLiteral("d"), QDate(2025, 10, 5)}});
        // Zaplacone 0 keeps this charge unpaid, which is why the arrears tab lists it.
        db->execute(QStringLiteral("insert into obciazenia (IDStudenta, ZaCo, Kwota, DataWymagalnosci, Zaplacone, lcid) "
                                   "values (:s, 'Czesne za 11/2025', 500, :d, 0, 1045)"),
                    {{QStringLiteral("s"), first}, {QStringLiteral("d"), QDate(2025, 11, 15)}});
    }

    // Inserts a student with the given surname and status, zero Saldo and odsetki, and the same
    // album number for everyone, and returns the new row id narrowed to int.
    int student(const char *nazwisko, int status)
    {
        return int(db->insertReturningId(
            QStringLiteral("insert into studenci (Imie, Nazwisko, NumerAlbumu, status, Saldo, odsetki) "
                           "values ('Jan', :n, '100', :s, 0, 0)"),
            {{QStringLiteral("n"), QString::fromUtf8(nazwisko)}, {QStringLiteral("s"), status}}));
    }

    // Rebuilds the catalogue, register and page on each call, so a test may call it twice with
    // different permissions; reassigning page destroys the earlier one. The permission callback is
    // true only for names in the captured list. The payer callback captures this, so it returns
    // payerText as it stands when it is called.
    void open(const QStringList &permissions)
    {
        catalogue = std::make_unique<TObiekty>(*db, QStringLiteral("Anna"));
        studenci = std::make_unique<StudentRegister>(*db);
        studenci->open();
        page = std::make_unique<AccountPage>(AccountPageContext{
            *db, *studenci, *catalogue, QStringLiteral("Anna"),
            [permissions](const QString &name) { return permissions.contains(name); },
            [this](int) { return payerText; }, {}});
        // A fixed today keeps date-dependent refresh results, such as balances and months,
        // repeatable.
        page->setToday([] { return QDate(2026, 3, 10); });
        page->refresh();
    }

    // The name is spliced unquoted into the SQL text, so it must be a plain column name of
    // studenci.
    QVariant column(const char *name, int id)
    {
        return db->scalar(QStringLiteral("select %1 from studenci where ID = :i").arg(QString::fromLatin1(name)),
                          {{QStringLiteral("i"), id}});
    }

    TempHome home;
    std::unique_ptr<Database> db;
    QString payerText = QStringLiteral("Student");
    int first = 0;
    int second = 0;
    std::unique_ptr<TObiekty> catalogue;
    std::unique_ptr<StudentRegister> studenci;
    std::unique_ptr<AccountPage> page;
};

// Closes every message box that comes up while it lives, answering with
// `answer` where the box offers it, and remembers caption and text.
class MessageBoxCatcher : public QObject
{
public:
    struct Box
    {
        QString caption;
        QString text;
    };

    explicit MessageBoxCatcher(QMessageBox::StandardButton answer = QMessageBox::Ok)
        : m_answer(answer)
    {
        // The 5 ms timer keeps firing inside the nested event loop of a modal box, and that is how
        // a box shown by a blocking call gets closed.
        connect(&m_timer, &QTimer::timeout, this, &MessageBoxCatcher::closeBox);
        m_timer.start(5);
    }

    QList<Box> boxes;

private:
    // Does nothing unless the active modal widget is a QMessageBox. It records caption and text
    // first, then clicks the button for m_answer if the box has one, and otherwise just closes the
    // box.
    void closeBox()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        boxes.append({box->windowTitle(), box->text()});
        if (QAbstractButton *button = box->button(m_answer))
            button->click();
        else
            box->close();
    }

    QMessageBox::StandardButton m_answer;
    QTimer m_timer;
};
