#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// The dialog "Kod": asks for a service code; OK is enabled only while the
// typed text is the expected four-digit code.
class TfrmKod : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmKod(const QString &expectedCode, QWidget *parent = nullptr);

    QLineEdit *codeField() const { return m_code; }
    QPushButton *okButton() const { return m_ok; }

private:
    void updateOk();

    QString m_expected;
    QLineEdit *m_code;
    QPushButton *m_ok;
};
