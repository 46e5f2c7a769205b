#pragma once

#include "charging/PromotionCodes.h"
#include "charging/PromotionCodesUsage.h"
#include "ui/UserInteraction.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableView;
class TextTableModel;

// "Kody promocyjne": the promotion codes with their flags and number range,
// the commands on them, and the students who carry the current code.
class TfrmKody : public QDialog
{
    Q_OBJECT

public:
    // The text typed, or nothing when the user cancelled.
    using TextInput = std::function<std::optional<QString>(QWidget *parent, const QString &caption,
                                                           const QString &label, const QString &initial)>;
    // Opens a file with the system's default program; false when that failed.
    using FileOpener = std::function<bool(const QString &path)>;

    explicit TfrmKody(Database &database, QWidget *parent = nullptr);

    void setInteraction(const UserInteraction &interaction) { m_interaction = interaction; }
    void setTextInput(TextInput askText) { m_askText = std::move(askText); }
    void setFileOpener(FileOpener open) { m_open = std::move(open); }

    // A range typed but not yet stored is stored before the dialog closes.
    void done(int result) override;

    QTableView *codes() const { return m_codes; }
    QTableView *students() const { return m_students; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *changeButton() const { return m_change; }
    QPushButton *removeButton() const { return m_remove; }
    QPushButton *copyButton() const { return m_copy; }
    QPushButton *usageButton() const { return m_usage; }
    QPushButton *saveButton() const { return m_save; }
    QPushButton *closeButton() const { return m_close; }
    QCheckBox *activeBox() const { return m_active; }
    QCheckBox *numberedBox() const { return m_numbered; }
    QSpinBox *fromField() const { return m_from; }
    QSpinBox *toField() const { return m_to; }
    QLabel *rangeLine() const { return m_rangeLine; }

private:
    std::optional<PromotionCodes::Row> current() const;
    // Reads the codes again and makes the code `idk` current (the first when it is gone).
    void reload(int idk);
    void showCurrent();
    void showStudents(const QString &kod);
    void updateStates();

    void add();
    void change();
    void remove();
    void copy();
    void showUsage();
    void storeFlag(void (PromotionCodes::*setter)(int, bool), bool value);
    // Stores the range shown when it differs from the stored one.
    void storeRange();
    // Runs a command; its refusal or a database error is shown. True when it was done.
    bool attempt(const std::function<void()> &command);

    PromotionCodes m_promotionCodes;
    PromotionCodesUsage m_usageOf;
    UserInteraction m_interaction = UserInteraction::standard();
    TextInput m_askText;
    FileOpener m_open;
    QList<PromotionCodes::Row> m_rows;
    std::optional<QString> m_studentsOf;

    TextTableModel *m_codeRows;
    TextTableModel *m_studentRows;
    QTableView *m_codes;
    QTableView *m_students;
    QPushButton *m_add;
    QPushButton *m_change;
    QPushButton *m_remove;
    QPushButton *m_copy;
    QPushButton *m_usage;
    QCheckBox *m_active;
    QCheckBox *m_numbered;
    QLabel *m_fromCaption;
    QSpinBox *m_from;
    QLabel *m_toCaption;
    QSpinBox *m_to;
    QPushButton *m_save;
    QLabel *m_rangeLine;
    QPushButton *m_close;
};
