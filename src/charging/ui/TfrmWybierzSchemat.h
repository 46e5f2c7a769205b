#pragma once

#include "charging/IncidentalSchemes.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

// "Wybierz schemat": the incidental scheme to charge, by name.
class TfrmWybierzSchemat : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmWybierzSchemat(const QList<IncidentalSchemes::Scheme> &schemes, QWidget *parent = nullptr);

    // The first scheme of the chosen name; 0 when there is none.
    int chosenIdi() const;

    QComboBox *schemeField() const { return m_scheme; }
    QLabel *noSchemesLabel() const { return m_noSchemes; }
    QPushButton *okButton() const { return m_ok; }

private:
    QList<IncidentalSchemes::Scheme> m_schemes;
    QComboBox *m_scheme;
    QLabel *m_noSchemes;
    QPushButton *m_ok;
};
