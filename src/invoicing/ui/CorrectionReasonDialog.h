#pragma once

#include "invoicing/Corrections.h"
#include "ui/UserInteraction.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableWidget;

// "Podstawa": the reason of a correction and the payment's charges with
// their values after correction; "Zmień" corrects the selected charge in
// "Tytuł na fakturze". Nothing is written here: the lines are the command's
// to issue once the number is chosen.
class CorrectionReasonDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CorrectionReasonDialog(const QList<Corrections::Line> &lines, QWidget *parent = nullptr);

    void setInteraction(const UserInteraction &interaction) { m_interaction = interaction; }

    QString reason() const;
    const QList<Corrections::Line> &lines() const { return m_lines; }

    QLineEdit *reasonField() const { return m_reason; }
    QTableWidget *grid() const { return m_grid; }
    QPushButton *changeButton() const { return m_change; }
    QPushButton *okButton() const { return m_ok; }

private:
    void showLine(int row);
    void changeLine();

    QList<Corrections::Line> m_lines;
    UserInteraction m_interaction = UserInteraction::standard();
    QLineEdit *m_reason;
    QTableWidget *m_grid;
    QPushButton *m_change;
    QPushButton *m_ok;
};
