#pragma once

#include "ui/UserInteraction.h"

#include <QWidget>

class Database;
class QPushButton;
class QTableView;
class TextTableModel;

// "Tytuły faktur": what an invoice prints for each charge title of the
// chosen specialisation's schemes. Showing it adds the titles not listed yet.
class TuitionInvoiceTitlesTab : public QWidget
{
    Q_OBJECT

public:
    explicit TuitionInvoiceTitlesTab(Database &database, QWidget *parent = nullptr);

    void setInteraction(const UserInteraction &interaction) { m_interaction = interaction; }
    // Empty names: nothing chosen.
    void showSpecialisation(const QString &nazwaSpec, const QString &nazwaKier);
    // Adds the missing titles and lists them again.
    void reload();

    QTableView *grid() const { return m_grid; }
    QPushButton *changeButton() const { return m_change; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void change();

    Database &m_database;
    UserInteraction m_interaction = UserInteraction::standard();
    QString m_nazwaSpec;
    QString m_nazwaKier;
    TextTableModel *m_rows;
    QTableView *m_grid;
    QPushButton *m_change;
};
