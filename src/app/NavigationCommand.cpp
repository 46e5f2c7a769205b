/*
 * Holds the bar's fixed command table in a function-local static that is built on the first call,
 * so every caller gets the same list.
 */
#include "app/NavigationCommand.h"

const QList<NavigationCommand> &NavigationCommand::all()
{
    using G = NavigationCommand::Group;
    using K = TileIcon::Kind;
    // Fields in order: caption, page, permission, group, key, icon. Page numbers do not follow bar
    // order ("Faktury [F9]" opens page 11), and "Serwis" has an empty permission.
    static const QList<NavigationCommand> commands{
        {QStringLiteral("Studenci [F1]"), 0, QStringLiteral("Studenci"), G::Czesne, Qt::Key_F1, K::Students},
        {QStringLiteral("Wyszukaj [F2]"), 1, QStringLiteral("Wyszukaj"), G::Czesne, Qt::Key_F2, K::Search},
        {QStringLiteral("Faktury [F9]"), 11, QStringLiteral("Faktury"), G::Czesne, Qt::Key_F9, K::Invoices},
        {QStringLiteral("Wyciągi [F3]"), StatementDialog, QStringLiteral("Wplaty"), G::Czesne, Qt::Key_F3, K::Statements},
        {QStringLiteral("Płatnicy [F4]"), 7, QStringLiteral("Platnicy"), G::Czesne, Qt::Key_F4, K::Payers},
        {QStringLiteral("Stypendia [F5]"), 8, QStringLiteral("Stypendia"), G::Czesne, Qt::Key_F5, K::Scholarships},
        {QStringLiteral("Poczekalnia [F6]"), 9, QStringLiteral("Poczekalnia"), G::Czesne, Qt::Key_F6, K::WaitingRoom},
        {QStringLiteral("Bilans [F7]"), 10, QStringLiteral("Bilans"), G::Czesne, Qt::Key_F7, K::Balance},
        {QStringLiteral("Raporty [F8]"), 6, QStringLiteral("Raporty"), G::Czesne, Qt::Key_F8, K::Reports},
        {QStringLiteral("Czesne"), 4, QStringLiteral("Czesne"), G::Czesne, 0, K::Tuition},
        {QStringLiteral("Dodatkowe dane"), 5, QStringLiteral("Diagnostyka"), G::Narzedzia, 0, K::AdditionalData},
        {QStringLiteral("Serwis"), 14, QString(), G::Narzedzia, 0, K::Service},
    };
    return commands;
}
