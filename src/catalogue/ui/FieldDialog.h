#pragma once

#include "catalogue/TKierunek.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QSpinBox;

// "Kierunek studiów": a field's name and what the outside registry knows of it.
class FieldDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FieldDialog(QWidget *parent = nullptr);

    void setField(const QString &nazwa, const TKierunek::Opis &opis);
    QString nazwa() const;
    TKierunek::Opis opis() const;

private:
    QLineEdit *m_nazwa;
    QLineEdit *m_kierunekId;
    QLineEdit *m_forma;
    QLineEdit *m_tytul;
    QSpinBox *m_kod;
    QCheckBox *m_nauczyciel;
};
