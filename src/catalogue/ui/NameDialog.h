#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;

// A catalogue entry that is just a name (a study mode), or a name with the
// two switches of a specialisation ("Wyłączona", "Nie pokazuj").
class NameDialog : public QDialog
{
    Q_OBJECT

public:
    NameDialog(const QString &caption, const QString &label, bool withSwitches, QWidget *parent = nullptr);

    void setNazwa(const QString &nazwa);
    QString nazwa() const;
    void setSwitches(bool wylaczona, bool niePokazuj);
    bool wylaczona() const;
    bool niePokazuj() const;

private:
    QLineEdit *m_nazwa;
    QCheckBox *m_wylaczona = nullptr;
    QCheckBox *m_niePokazuj = nullptr;
};
