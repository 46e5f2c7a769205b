/*
 * Checks the service-code dialog and ServiceCodes. The dialog's OK button is enabled only while
 * the typed text equals the code it was given. ServiceCodes reads from settings the code a given
 * page asks for.
 */
#include "app/ServiceCodes.h"
#include "app/TfrmKod.h"
#include "core/SettingsStore.h"
#include "support/TempHome.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

TEST(TfrmKod, OkOnlyWhileTheTypedTextIsTheCode)
{
    TfrmKod dialog(QStringLiteral("4821"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Kod"));
    EXPECT_FALSE(dialog.okButton()->isEnabled());

    // The code is compared whole: a prefix does not enable OK, the full code does, and changing
    // the last digit disables it again.
    QTest::keyClicks(dialog.codeField(), QStringLiteral("482"));
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    QTest::keyClicks(dialog.codeField(), QStringLiteral("1"));
    EXPECT_TRUE(dialog.okButton()->isEnabled());
    QTest::keyClick(dialog.codeField(), Qt::Key_Backspace);
    QTest::keyClicks(dialog.codeField(), QStringLiteral("2"));
    EXPECT_FALSE(dialog.okButton()->isEnabled());
}

TEST(TfrmKod, AnInstallationWithoutACodeAcceptsNone)
{
    // With an empty code nothing enables OK, not even an empty field.
    TfrmKod dialog(QString{});
    QTest::keyClicks(dialog.codeField(), QStringLiteral("0000"));
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    dialog.codeField()->clear();
    EXPECT_FALSE(dialog.okButton()->isEnabled());
}

TEST(ServiceCodes, AccountPageHasItsOwnCode)
{
    TempHome home;
    // Without stored settings every page's code is empty. Page 0 reads Kod/KodKonta, while pages
    // 10 and 13 read Kod/KodInne.
    EXPECT_TRUE(ServiceCodes::forPage(0).isEmpty());
    {
        const auto settings = SettingsStore::open();
        settings->setValue(QStringLiteral("Kod/KodKonta"), QStringLiteral("1357"));
        settings->setValue(QStringLiteral("Kod/KodInne"), QStringLiteral("2468"));
        SettingsStore::commit(*settings);
    }
    EXPECT_EQ(ServiceCodes::forPage(0), QStringLiteral("1357"));
    EXPECT_EQ(ServiceCodes::forPage(10), QStringLiteral("2468"));
    EXPECT_EQ(ServiceCodes::forPage(13), QStringLiteral("2468"));
}
