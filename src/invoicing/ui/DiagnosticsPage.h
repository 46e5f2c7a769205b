#pragma once

#include "ui/UserInteraction.h"

#include <QDate>
#include <QWidget>

#include <functional>

class Database;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The diagnostics page: the consistency of document numbers of a year and
// kind ("Numerfy faktur"), renumbering a kind from a day ("Numerowanie
// faktur") and the students missing a monthly tuition charge ("Spójność
// obciążeń").
class DiagnosticsPage : public QWidget
{
    Q_OBJECT

public:
    // `server` and `databaseName` are shown at the top; `today` sets the
    // years offered and the renumbering day.
    DiagnosticsPage(Database &database, const QString &server, const QString &databaseName, const QDate &today,
                    QWidget *parent = nullptr);

    void setInteraction(const UserInteraction &interaction) { m_interaction = interaction; }

    QComboBox *checkYear() const { return m_year; }
    QComboBox *checkKind() const { return m_checkKind; }
    QPushButton *checkButton() const { return m_check; }
    QLabel *largest() const { return m_largest; }
    QListWidget *missing() const { return m_missing; }
    QListWidget *repeated() const { return m_repeated; }
    QComboBox *renumberKind() const { return m_renumberKind; }
    QDateEdit *renumberFrom() const { return m_from; }
    QLineEdit *firstNumber() const { return m_first; }
    QPushButton *renumberButton() const { return m_renumber; }
    QPushButton *gapsButton() const { return m_gaps; }
    QListWidget *gaps() const { return m_gapList; }

private:
    void check();
    void renumber();
    void findGaps();
    // Runs a database operation; its failure is shown, not thrown.
    bool attempt(const std::function<void()> &operation);

    Database &m_database;
    UserInteraction m_interaction = UserInteraction::standard();
    QComboBox *m_year;
    QComboBox *m_checkKind;
    QPushButton *m_check;
    QLabel *m_largest;
    QListWidget *m_missing;
    QListWidget *m_repeated;
    QComboBox *m_renumberKind;
    QDateEdit *m_from;
    QLineEdit *m_first;
    QPushButton *m_renumber;
    QPushButton *m_gaps;
    QListWidget *m_gapList;
};
