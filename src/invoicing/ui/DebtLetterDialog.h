#pragma once

#include "invoicing/DebtLetter.h"
#include "invoicing/DebtLetterMailing.h"
#include "ui/UserInteraction.h"

#include <QDialog>

#include <functional>

class Database;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// "Wezwanie do zapłaty": the debt letter printed, saved as a PDF file or
// mailed to the student. The letter's PDF is already written to `pdfPath`;
// it is what the mail carries and what "Pokaż załącznik" opens. The mailing
// panel's subject, text and sender come from "opcje.dat" and go back there
// when the dialog closes; the typed password is kept for the rest of the
// program's run, never written anywhere.
class DebtLetterDialog : public QDialog
{
    Q_OBJECT

public:
    struct Context
    {
        Database &database;
        QString userName;
        UserInteraction interaction;
        // The file a PDF is saved to; empty when the user cancelled.
        std::function<QString(QWidget *parent)> chooseFile;
        std::function<void(const QString &path)> openFile;
    };

    DebtLetterDialog(Context context, int studentId, DebtLetter letter, QString pdfPath, QWidget *parent = nullptr);

    QRadioButton *printChoice() const { return m_print; }
    QRadioButton *pdfChoice() const { return m_pdf; }
    QRadioButton *mailChoice() const { return m_mail; }
    QWidget *mailPanel() const { return m_panel; }
    QLineEdit *subjectField() const { return m_subject; }
    QPlainTextEdit *bodyField() const { return m_body; }
    QLineEdit *senderField() const { return m_sender; }
    QLineEdit *passwordField() const { return m_password; }
    QPushButton *showAttachmentButton() const { return m_showAttachment; }
    QPushButton *sendButton() const { return m_send; }
    QLabel *sentLabel() const { return m_sent; }

    void done(int result) override;

private:
    void send();
    void confirm();
    DebtLetterMailing::Options options() const;

    Context m_context;
    int m_studentId;
    DebtLetter m_letter;
    QString m_pdfPath;
    QRadioButton *m_print;
    QRadioButton *m_pdf;
    QRadioButton *m_mail;
    QWidget *m_panel;
    QLineEdit *m_subject;
    QPlainTextEdit *m_body;
    QLineEdit *m_sender;
    QLineEdit *m_password;
    QPushButton *m_showAttachment;
    QPushButton *m_send;
    QLabel *m_sent;
};
