#pragma once

#include "accounts/StudentInterestSettings.h"

#include <QDialog>

class Database;
class QCheckBox;
class QComboBox;
class QLineEdit;

// "Zaawansowane": a student's interest settings and tuition override. OK saves
// the row (the caller recomputes the balance); Cancel discards the changes.
class AdvancedInterestDialog : public QDialog
{
    Q_OBJECT

public:
    // Throws DatabaseError when the student's row cannot be read.
    AdvancedInterestDialog(Database &database, int studentId, QString userName, QWidget *parent = nullptr);

    // The interest kind chosen, as the account shows it.
    QString interestKindText() const;

public slots:
    void accept() override;

private:
    void tuitionEdited();
    // The fields as values; shows what is wrong and gives nothing when a field is no amount.
    std::optional<StudentInterestSettings::Values> enteredValues();

    Database &m_database;
    int m_studentId;
    QString m_userName;
    StudentInterestSettings::Values m_values;

    QCheckBox *m_od;
    QLineEdit *m_ileu;
    QComboBox *m_kind;
    QCheckBox *m_zmiana;
    QLineEdit *m_jakiesaldo;
    QLineEdit *m_powod;
    QLineEdit *m_kto;
};
