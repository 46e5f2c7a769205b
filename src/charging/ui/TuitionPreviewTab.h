#pragma once

#include "charging/StudentsOfLevel.h"
#include "ui/UserInteraction.h"

#include <QWidget>

#include <functional>

class Database;
class QPushButton;
class QTableView;
class TextTableModel;

// "Podgląd": the active students of the level chosen on the tuition page
// with the charges of the selected one. "Zapisz" saves the students as an
// Excel workbook; a double click opens the student's account.
class TuitionPreviewTab : public QWidget
{
    Q_OBJECT

public:
    explicit TuitionPreviewTab(Database &database, QWidget *parent = nullptr);

    void setInteraction(const UserInteraction &interaction) { m_interaction = interaction; }
    // Asks where to save the workbook; an empty name cancels (tests answer in place of the user).
    void setFileChooser(std::function<QString(QWidget *parent)> chooser) { m_chooseFile = std::move(chooser); }

    void showLevel(const StudentsOfLevel::Level &level);
    // Writes the students shown to an .xlsx file.
    void save(const QString &filePath);

    QTableView *students() const { return m_students; }
    QTableView *charges() const { return m_charges; }
    QPushButton *saveButton() const { return m_save; }

signals:
    void studentChosen(int studentId);

private:
    void showCharges();

    Database &m_database;
    UserInteraction m_interaction = UserInteraction::standard();
    std::function<QString(QWidget *)> m_chooseFile;
    QList<StudentsOfLevel::Student> m_shown;
    TextTableModel *m_studentRows;
    TextTableModel *m_chargeRows;
    QTableView *m_students;
    QTableView *m_charges;
    QPushButton *m_save;
};
