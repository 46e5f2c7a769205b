/*
 * Checks how the main window sizes itself: the size it picks for a given screen, and that a
 * student with very long names neither widens the window nor cuts a caption in the account header.
 * The second test writes such a student into a SQLite file in a temporary home. It then builds the
 * window on its data module, opens the student and inspects every visible widget of the header.
 */
#include "accounts/ui/AccountHeaderPanel.h"
#include "accounts/ui/AccountPage.h"
#include "accounts/ui/ElidedLabel.h"
#include "app/Tmain.h"
#include "core/Database.h"
#include "core/EmbeddedSchema.h"
#include "datamodule/TdaneDB.h"
#include "support/TempHome.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QDateTime Now(QDate(2026, 12, 14), QTime(9, 30));

QString longText(const char *word)
{
    // Repeating the word 200 times and keeping the first 200 characters gives every field exactly
    // 200 characters, whatever the word's length.
    return QString::fromUtf8(word).repeated(200).left(200);
}

// A student whose every name is 200 characters long, with a long payer and a
// settled account (the "Konto rozliczone" label shows too).
int longNamedStudent(Database &db)
{
    // Each insert returns the new row's id, which the next insert uses as its parent: city, plan,
    // mode, field, specialisation, then payer and student.
    const auto insert = [&db](const char *statement, const QVariantHash &values) {
        return int(db.insertReturningId(QString::fromUtf8(statement), values));
    };
    const int city = insert("insert into miasta (miasto) values (:n)", {{"n", longText("Wrocław ")}});
    const int plan = insert("insert into plany (NazwaPlanu, idMiasta) values (:n, :c)",
                            {{"n", longText("PO 26/27 ")}, {"c", city}});
    const int mode = insert("insert into tryby (NazwaTrybu, Plan) values (:n, :p)", {{"n", longText("Niestacjonarne ")}, {"p", plan}});
    const int field = insert("insert into kierunki (NazwaKierunku, Tryb) values (:n, :t)",
                             {{"n", longText("Zarządzanie ")}, {"t", mode}});
    const int specialisation = insert("insert into specjalnosci (NazwaSpecjalnosci, Kierunek) values (:n, :k)",
                                      {{"n", longText("Zarządzanie projektami ")}, {"k", field}});
    const int payer = insert("insert into platnicy (nazwa, adres, kod, miasto, nip) values (:n, :a, '50-001', :m, '')",
                             {{"n", longText("Przedsiębiorstwo Handlowe ")}, {"a", longText("ul. Długa ")},
                              {"m", longText("Wrocław ")}});
    // rozliczone = 1 gives the settled account whose label the test expects to see. The album
    // number and contract date stay short, so the test can check that short values are still shown
    // whole.
    return insert("insert into studenci (Imie, Nazwisko, NumerAlbumu, NumerUmowy, status, Saldo, odsetki, Plan, Tryb, "
                  "Kierunek, Specjalnosc, [E-mail], idplatnika, rozliczone, UwagiOrvenda, DataUmowy) "
                  "values (:i, :n, '30001', :u, 0, -1234.56, 12.34, :p, :t, :k, :s, :e, :pl, 1, '', '2026-09-04')",
                  {{"i", longText("Małgorzata ")}, {"n", longText("Grzegorzewska-Szczepańska ")},
                   {"u", longText("30001/2026/PO ")}, {"p", plan}, {"t", mode}, {"k", field}, {"s", specialisation},
                   {"e", longText("malgorzata.grzegorzewska") + QStringLiteral("@example.pl")}, {"pl", payer}});
}

} // namespace

TEST(MainWindowSize, OpensWithinTheScreen)
{
    // The cases fit a cap of 1440 by 900, and on smaller screens 40 pixels less width and 60 less
    // height: 1024 by 768 gives 984 by 708.
    const struct
    {
        QSize available;
        QSize expected;
    } cases[] = {
        {QSize(1600, 1000), QSize(1440, 900)},
        {QSize(1920, 1040), QSize(1440, 900)},
        {QSize(1024, 768), QSize(984, 708)},
        {QSize(1366, 728), QSize(1326, 668)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Tmain::initialSize(c.available), c.expected) << c.available.width() << "x" << c.available.height();
}

TEST(MainWindowSize, LongNamesNeverWidenTheWindowAndNoCaptionIsCut)
{
    TempHome home;
    int studentId = 0;
    {
        // The inner block closes the fixture's database before the data module and the window are
        // created.
        auto fixture = Database::openSqlite(home.filePath("vTarrowPO.db"));
        EmbeddedSchema::ensureMain(*fixture);
        studentId = longNamedStudent(*fixture);
    }
    TdaneDB data({}, Now.date());
    SessionInfo session;
    session.userName = QStringLiteral("Anna Kowalska");
    session.permit = [](const QString &) { return true; };
    Tmain window(session, QString(), data.adoc(), Now);
    window.setCatalogue(data.Obiekty());
    window.attachAccountPage(data);
    window.attachTuitionPage(data);
    window.resize(1024, 768);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.openStudent(studentId);
    // The short wait lets queued layout and elision run before any size is read.
    QTest::qWait(50);

    EXPECT_EQ(window.width(), 1024);
    // Every page fits the window as it opens on a small screen.
    EXPECT_LE(window.minimumSizeHint().width(), Tmain::initialSize(QSize(1024, 768)).width());

    AccountHeaderPanel *header = window.accountPage()->header();
    ASSERT_TRUE(header->settledLabel()->isVisible());
    // The long name is elided, and its tooltip carries the full text, so nothing is lost.
    EXPECT_FALSE(header->nameLabel()->showsWholeText());
    EXPECT_EQ(header->nameLabel()->toolTip(), header->nameLabel()->fullText());
    EXPECT_TRUE(header->nameLabel()->fullText().startsWith(QStringLiteral("Małgorzata")));
    EXPECT_FALSE(header->specialisationLabel()->showsWholeText());
    // Two rows of columns leave room for the short values.
    EXPECT_TRUE(header->showsTwoRows());
    for (const char *shortValue : {"album", "dataumowy"}) {
        auto *label = header->findChild<ElidedLabel *>(QString::fromLatin1(shortValue));
        ASSERT_NE(label, nullptr) << shortValue;
        EXPECT_TRUE(label->showsWholeText()) << shortValue;
    }

    const int rightEdge = header->mapTo(&window, QPoint(header->width(), 0)).x();
    EXPECT_LE(rightEdge, window.width());
    // Every visible child must end inside the header. Plain labels and buttons must also be at
    // least as wide as their minimum hint, so their text is not clipped. Elided labels are skipped
    // because they are allowed to shrink below their hint.
    for (QWidget *widget : header->findChildren<QWidget *>()) {
        if (!widget->isVisible())
            continue;
        const QString name = widget->objectName() + QLatin1Char(' ') +
                             (qobject_cast<QLabel *>(widget) ? qobject_cast<QLabel *>(widget)->text() : QString());
        EXPECT_LE(widget->mapTo(header, QPoint(widget->width(), 0)).x(), header->width()) << name.toStdString();
        if (qobject_cast<ElidedLabel *>(widget))
            continue;
        if (qobject_cast<QLabel *>(widget) || qobject_cast<QAbstractButton *>(widget)) {
            EXPECT_GE(widget->width(), widget->minimumSizeHint().width()) << name.toStdString();
        }
    }
}
