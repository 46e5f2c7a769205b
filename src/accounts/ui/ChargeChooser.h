#pragma once

#include "ui/UserInteraction.h"

#include <QDate>
#include <QSet>
#include <QWidget>

#include <functional>

class Database;
class MarkupListWidget;
class QLabel;
class QPushButton;
class QVBoxLayout;

// A student's unpaid charges to choose from, with the tools that change them
// on the spot: "Rozbij", "Kwota", "Usuń" and "Dodaj", and any further command
// a window puts under them. Each change is written at once and the list read
// again, the chosen charges kept chosen.
class ChargeChooser : public QWidget
{
    Q_OBJECT

public:
    struct Context
    {
        Database &database;
        QString userName;
        std::function<QDate()> today;
        UserInteraction interaction;
    };

    explicit ChargeChooser(Context context, QWidget *parent = nullptr);

    // Shows the student's charges; nothing is chosen.
    void setStudent(int studentId);
    int studentId() const { return m_studentId; }
    // Reads the charges again, keeping the chosen ones chosen.
    void reload();

    // In the order of the list.
    QList<int> chargeIds() const;
    void choose(const QList<int> &chargeIds);
    // Charges chosen elsewhere (another transfer of a statement) are drawn red.
    void markTaken(const QSet<int> &chargeIds);
    // The tools are hidden where the account may not be changed.
    void setToolsVisible(bool visible);
    // A further command under the tools, shown and hidden with them.
    void addTool(QPushButton *tool);

    MarkupListWidget *list() const { return m_charges; }
    QPushButton *splitButton() const { return m_split; }
    QPushButton *amountButton() const { return m_changeAmount; }
    QPushButton *removeButton() const { return m_remove; }
    QPushButton *addButton() const { return m_add; }

    // Runs a change of the charges and reads them again; a failure is shown.
    void edit(const std::function<void()> &change);

signals:
    void chosenChanged();

private:
    void updateTools();
    int currentChargeId() const;
    void split();
    void changeAmount();
    void removeCharge();
    void paintTaken();

    Context m_context;
    int m_studentId = 0;
    QSet<int> m_taken;
    MarkupListWidget *m_charges;
    QPushButton *m_split;
    QPushButton *m_changeAmount;
    QPushButton *m_remove;
    QPushButton *m_add;
    QVBoxLayout *m_tools;
    QList<QPushButton *> m_extraTools;
};
