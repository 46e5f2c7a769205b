#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// "Nazwa schematu": the name of an incidental scheme.
class SchemeNameDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SchemeNameDialog(const QString &name, QWidget *parent = nullptr);

    // Without surrounding blanks.
    QString name() const;

    QLineEdit *nameField() const { return m_name; }
    QPushButton *okButton() const { return m_ok; }

private:
    QLineEdit *m_name;
    QPushButton *m_ok;
};
