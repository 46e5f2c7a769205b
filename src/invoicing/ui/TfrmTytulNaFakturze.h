#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QPushButton;

// "Tytuł na fakturze": the charge's own title ("Oryginalna wartość") and the
// title its invoices print ("Nowa wartość"), typed or chosen from those in use.
class TfrmTytulNaFakturze : public QDialog
{
    Q_OBJECT

public:
    TfrmTytulNaFakturze(const QString &zaCo, const QString &tytulFaktura, const QStringList &titlesInUse,
                        QWidget *parent = nullptr);

    QString tytulFaktury() const;

    QLineEdit *originalField() const { return m_original; }
    QComboBox *newValueField() const { return m_newValue; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    QLineEdit *m_original;
    QComboBox *m_newValue;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};
