#include "accounts/ui/AccountHeaderPanel.h"
#include "accounts/ui/AccountPage.h"
#include "accounts/ui/ChargesTab.h"
#include "accounts/ui/CollectionTab.h"
#include "accounts/ui/PaymentsTab.h"
#include "catalogue/TObiekty.h"
#include "core/Database.h"
#include "core/EmbeddedSchema.h"
#include "core/StudentRegister.h"
#include "support/TempHome.h"
#include "ui/MarkupListWidget.h"

#include <QGroupBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

class AccountPageTest : public ::testing::Test
{
protected:
    AccountPageTest()
        : db(Database::openSqlite(home.filePath("konto.db")))
    {
        EmbeddedSchema::ensureMain(*db);
        first = student("Kowalski", 0);
        second = student("Nowak", 3);
        db->execute(QStringLiteral("insert into wplaty (IDStudenta, ZaCo, Data, DataZaplaty, Kwota, Sposob, lcid) "
                                   "values (:s, 'Czesne za 10/2025', :d, :d, 500, 'Przelew', 1045)"),
                    {{QStringLiteral("s"), first}, {QStringLiteral("d"), QDate(2025, 10, 5)}});
        db->execute(QStringLiteral("insert into obciazenia (IDStudenta, ZaCo, Kwota, DataWymagalnosci, Zaplacone, lcid) "
                                   "values (:s, 'Czesne za 11/2025', 500, :d, 0, 1045)"),
                    {{QStringLiteral("s"), first}, {QStringLiteral("d"), QDate(2025, 11, 15)}});
    }

    int student(const char *nazwisko, int status)
    {
        return int(db->insertReturningId(
            QStringLiteral("insert into studenci (Imie, Nazwisko, NumerAlbumu, status, Saldo, odsetki) "
                           "values ('Jan', :n, '100', :s, 0, 0)"),
            {{QStringLiteral("n"), QString::fromUtf8(nazwisko)}, {QStringLiteral("s"), status}}));
    }

    void open(const QStringList &permissions)
    {
        catalogue = std::make_unique<TObiekty>(*db, QStringLiteral("Anna"));
        studenci = std::make_unique<StudentRegister>(*db);
        studenci->open();
        page = std::make_unique<AccountPage>(AccountPageContext{
            *db, *studenci, *catalogue, QStringLiteral("Anna"),
            [permissions](const QString &name) { return permissions.contains(name); },
            [](int id) { return QStringLiteral("płatnik %1").arg(id); }, {}});
        page->setToday([] { return QDate(2026, 3, 10); });
        page->refresh();
    }

    QVariant column(const char *name, int id)
    {
        return db->scalar(QStringLiteral("select %1 from studenci where ID = :i").arg(QString::fromLatin1(name)),
                          {{QStringLiteral("i"), id}});
    }

    TempHome home;
    std::unique_ptr<Database> db;
    int first = 0;
    int second = 0;
    std::unique_ptr<TObiekty> catalogue;
    std::unique_ptr<StudentRegister> studenci;
    std::unique_ptr<AccountPage> page;
};

TEST_F(AccountPageTest, SettledButtonDisablesTheAddCommandsAndShowsTheLabel)
{
    open({QStringLiteral("Modyfikacja")});
    page->showTab(AccountPage::Obciazenia);
    ASSERT_EQ(page->chargesTab()->list()->count(), 1);
    page->chargesTab()->list()->selectId(page->chargesTab()->list()->rows().first().id);
    EXPECT_TRUE(page->chargesTab()->titleField()->isEnabled());
    EXPECT_TRUE(page->paymentsTab()->addButton()->toolTip().startsWith(QStringLiteral("Jeszcze niedostępne: ")));
    EXPECT_TRUE(page->header()->settledLabel()->isHidden());

    page->header()->settleButton()->click();

    EXPECT_EQ(column("rozliczone", first).toInt(), 1);
    EXPECT_FALSE(page->header()->settledLabel()->isHidden());
    EXPECT_FALSE(page->header()->settleButton()->isEnabled());
    EXPECT_FALSE(page->chargesTab()->titleField()->isEnabled());
    for (QPushButton *add : {page->paymentsTab()->addButton(), page->arrearsTab()->addButton(), page->chargesTab()->addButton()}) {
        EXPECT_FALSE(add->isEnabled());
        EXPECT_EQ(add->toolTip(), QStringLiteral("Konto rozliczone"));
    }

    page->header()->unlockButton()->click();
    EXPECT_EQ(column("rozliczone", first).toInt(), 0);
    EXPECT_TRUE(page->chargesTab()->titleField()->isEnabled());
}

TEST_F(AccountPageTest, WithoutModyfikacjaChargesCannotBeEdited)
{
    open({});
    EXPECT_FALSE(page->chargesTab()->titleField()->isEnabled());
    EXPECT_EQ(page->chargesTab()->addButton()->toolTip(), QStringLiteral("Brak uprawnienia „Modyfikacja”"));
}

TEST_F(AccountPageTest, InvoiceButtonAndAutoInvoiceLinkToggleAndRelabel)
{
    open({});
    QPushButton *invoice = page->header()->invoiceButton();
    EXPECT_EQ(invoice->text(), QStringLiteral("NIE wysyłać faktury"));
    invoice->click();
    EXPECT_EQ(invoice->text(), QStringLiteral("WYSŁAĆ fakturę"));
    EXPECT_TRUE(invoice->font().bold());
    EXPECT_EQ(column("ChceFakture", first).toInt(), 1);

    QLabel *link = page->header()->autoInvoiceLink();
    EXPECT_TRUE(link->text().contains(QStringLiteral("Nie wysyłaj automatycznie faktur")));
    emit link->linkActivated(QStringLiteral("#"));
    EXPECT_TRUE(link->text().contains(QStringLiteral("Automatycznie wysyłaj faktury")));
    EXPECT_EQ(column("StudentNeedInv", first).toInt(), 1);
}

TEST_F(AccountPageTest, NavigationShowsTheNextStudentWithItsStatusAndLists)
{
    open({});
    EXPECT_EQ(page->header()->nameLabel()->text(), QStringLiteral("Jan Kowalski"));
    EXPECT_EQ(page->paymentsTab()->list()->count(), 1);
    EXPECT_FALSE(page->priorButton()->isEnabled());
    // The refresh gave the account its defaults and the month of its payment.
    EXPECT_EQ(column("rodzajKonta", first).toInt(), 1);
    EXPECT_EQ(db->scalar(QStringLiteral("select count(*) from MiesiaceStudenci where ids = :i"), {{QStringLiteral("i"), first}}).toInt(), 1);

    page->nextButton()->click();

    EXPECT_EQ(studenci->currentId(), second);
    EXPECT_EQ(page->header()->nameLabel()->text(), QStringLiteral("Jan Nowak"));
    EXPECT_EQ(page->header()->statusLabel()->text(), QStringLiteral("Absolwent"));
    EXPECT_EQ(page->paymentsTab()->list()->count(), 0);
    EXPECT_FALSE(page->nextButton()->isEnabled());
    EXPECT_FALSE(column("DataSalda", second).isNull());
}

TEST_F(AccountPageTest, TabsBuildTheirListsAndSelectionShowsDetails)
{
    open({});
    EXPECT_TRUE(page->paymentsTab()->details()->isHidden());
    MarkupListWidget *payments = page->paymentsTab()->list();
    payments->selectId(payments->rows().first().id);
    EXPECT_FALSE(page->paymentsTab()->details()->isHidden());

    page->showTab(AccountPage::Zaleglosci);
    ASSERT_EQ(page->arrearsTab()->list()->count(), 1);
    EXPECT_EQ(page->arrearsTab()->list()->rows().first().runs.first().text, QStringLiteral("Czesne za 11/2025"));
}

TEST_F(AccountPageTest, PaymentSchemeWaitsForChargeGeneration)
{
    open({});
    QComboBox *scheme = page->header()->paymentScheme();
    EXPECT_FALSE(scheme->isEnabled());
    EXPECT_TRUE(scheme->toolTip().startsWith(QStringLiteral("Jeszcze niedostępne: ")));
    page->setChargeRegeneration([](int) {});
    EXPECT_TRUE(scheme->isEnabled());
}

TEST_F(AccountPageTest, CollectionRecordsAddChangeAndRemove)
{
    open({});
    CollectionTab *collection = page->collectionTab();
    collection->setClock([] { return QDateTime(QDate(2026, 3, 10), QTime(9, 0)); });
    page->showTab(AccountPage::Windykacja);
    EXPECT_FALSE(collection->changeButton()->isEnabled());
    EXPECT_FALSE(collection->removeButton()->isEnabled());

    collection->setEditor([](QDateTime &, Money &amount) {
        amount = Money::fromCents(12000);
        return true;
    });
    collection->addButton()->click();
    ASSERT_EQ(collection->grid()->rowCount(), 1);
    EXPECT_EQ(collection->grid()->item(0, 0)->text(), QStringLiteral("10 marzec 2026"));
    EXPECT_TRUE(collection->changeButton()->isEnabled());

    collection->setEditor([](QDateTime &, Money &) { return false; });
    collection->addButton()->click();
    EXPECT_EQ(collection->grid()->rowCount(), 1);

    collection->removeButton()->click();
    EXPECT_EQ(collection->grid()->rowCount(), 0);
    EXPECT_EQ(db->scalar(QStringLiteral("select count(*) from wezwania")).toInt(), 0);
}

} // namespace
