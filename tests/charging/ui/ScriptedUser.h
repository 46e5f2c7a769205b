#pragma once

#include "ui/UserInteraction.h"

#include <QDialog>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

// Answers the windows in place of the user: each dialog run is filled by
// `fill` and then accepted (a dialog that refuses stays rejected; without
// `fill` it is cancelled); questions get `answer`, or fail the test when
// there is none; questions, warnings and notes are kept.
struct ScriptedUser
{
    std::function<void(QDialog &)> fill;
    std::optional<bool> answer = false;
    QStringList questions;
    QStringList warnings;
    QStringList notes;
    // Warnings and notes in the order they came.
    QStringList messages;
    int dialogs = 0;

    UserInteraction interaction()
    {
        UserInteraction answering;
        answering.ask = [this](QWidget *, const QString &, const QString &question) {
            questions.append(question);
            if (!answer)
                ADD_FAILURE() << "unexpected question: " << question.toStdString();
            return answer.value_or(false);
        };
        answering.warn = [this](QWidget *, const QString &, const QString &text) {
            warnings.append(text);
            messages.append(text);
        };
        answering.inform = [this](QWidget *, const QString &, const QString &text) {
            notes.append(text);
            messages.append(text);
        };
        answering.run = [this](QDialog &dialog) {
            ++dialogs;
            if (!fill)
                return int(QDialog::Rejected);
            fill(dialog);
            dialog.accept();
            return dialog.result();
        };
        return answering;
    }
};

// A `fill` for one kind of dialog; another dialog fails the test.
template<typename Dialog>
std::function<void(QDialog &)> filling(std::function<void(Dialog &)> fill)
{
    return [fill](QDialog &dialog) {
        auto *typed = qobject_cast<Dialog *>(&dialog);
        ASSERT_NE(typed, nullptr) << "another dialog than expected";
        fill(*typed);
    };
}
