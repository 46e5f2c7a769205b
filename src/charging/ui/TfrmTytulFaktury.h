#pragma once

#include <QDialog>

class QLineEdit;

// "Tytuł obciążenia na fakturze": a charge title ("Opis obciążenia") and how
// the invoice prints it ("Drukuj na fakturze jako").
class TfrmTytulFaktury : public QDialog
{
    Q_OBJECT

public:
    TfrmTytulFaktury(const QString &zaCo, const QString &tytulFaktury, QWidget *parent = nullptr);

    QString tytulFaktury() const;
    QLineEdit *wordingField() const { return m_wording; }

private:
    QLineEdit *m_wording;
};
