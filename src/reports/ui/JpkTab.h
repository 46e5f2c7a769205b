#pragma once

#include "ui/UserInteraction.h"

#include <QDate>
#include <QWidget>

#include <functional>

class Database;
class QDateEdit;
class QLabel;
class QProgressBar;
class QPushButton;

// The "JPK" tab of the reports page: the JPK_VAT(3) file of the payments
// booked between the two dates. "Zapisz JPK" prepares the file with the
// progress beside the button, then asks where to save it (".xml" is added
// when the name lacks it); without a name nothing is written.
class JpkTab : public QWidget
{
    Q_OBJECT

public:
    // The dates start at the month before `today`.
    JpkTab(Database &database, const QDate &today, QWidget *parent = nullptr);

    void setInteraction(const UserInteraction &interaction) { m_interaction = interaction; }
    // Asks where to save the file; an empty name cancels (tests answer in place of the user).
    void setFileChooser(std::function<QString(QWidget *parent)> chooser) { m_chooseFile = std::move(chooser); }

    QDateEdit *fromDate() const { return m_from; }
    QDateEdit *toDate() const { return m_to; }
    QPushButton *saveButton() const { return m_save; }
    QLabel *progressLabel() const { return m_progressText; }
    QProgressBar *progressBar() const { return m_progress; }

private:
    void save();
    void showProgress(int position, int count);
    void resetProgress();

    Database &m_database;
    UserInteraction m_interaction = UserInteraction::standard();
    std::function<QString(QWidget *)> m_chooseFile;
    QDateEdit *m_from;
    QDateEdit *m_to;
    QPushButton *m_save;
    QLabel *m_progressText;
    QProgressBar *m_progress;
};
