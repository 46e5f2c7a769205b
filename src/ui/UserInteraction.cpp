/*
 * Fills the four hooks with real modal behaviour: a Yes/No message box, warning and information
 * boxes, and exec for other dialogs.
 */
#include "ui/UserInteraction.h"

#include <QAbstractButton>
#include <QDialog>
#include <QMessageBox>

UserInteraction UserInteraction::standard()
{
    UserInteraction interaction;
    interaction.ask = [](QWidget *parent, const QString &caption, const QString &question) {
        QMessageBox box(QMessageBox::Question, caption, question, QMessageBox::Yes | QMessageBox::No, parent);
        // No is the default button, so pressing Enter does not confirm; only a Yes result gives
        // true.
        box.setDefaultButton(QMessageBox::No);
        box.button(QMessageBox::Yes)->setText(QStringLiteral("Tak"));
        box.button(QMessageBox::No)->setText(QStringLiteral("Nie"));
        return box.exec() == QMessageBox::Yes;
    };
    interaction.warn = [](QWidget *parent, const QString &caption, const QString &text) {
        QMessageBox::warning(parent, caption, text);
    };
    interaction.inform = [](QWidget *parent, const QString &caption, const QString &text) {
        QMessageBox::information(parent, caption, text);
    };
    // The dialog's exec result is passed on unchanged.
    interaction.run = [](QDialog &dialog) { return dialog.exec(); };
    return interaction;
}
