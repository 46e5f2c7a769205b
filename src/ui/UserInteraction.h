#pragma once

#include <QString>

#include <functional>

class QDialog;
class QWidget;

// How a window asks the user: a Yes/No question, a warning, a piece of
// information, and running one of its dialogs. Windows hold a copy so that tests can answer in place of
// the user without a modal box.
struct UserInteraction
{
    // True for "Tak".
    std::function<bool(QWidget *parent, const QString &caption, const QString &question)> ask;
    std::function<void(QWidget *parent, const QString &caption, const QString &text)> warn;
    std::function<void(QWidget *parent, const QString &caption, const QString &text)> inform;
    // The dialog's result code (QDialog::Accepted or Rejected).
    std::function<int(QDialog &dialog)> run;

    // Message boxes and modal dialogs.
    static UserInteraction standard();
};
