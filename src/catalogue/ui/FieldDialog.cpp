/*
 * Builds and reads the form for one field of study. The constructor lays out the name, the four
 * registry values and the OK and Anuluj buttons, setField fills them from a name and a
 * TKierunek::Opis, and nazwa and opis read them back once the dialog closes. Nothing is stored
 * here; the caller decides what to do with the values read.
 */
#include "catalogue/ui/FieldDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

FieldDialog::FieldDialog(QWidget *parent)
    : QDialog(parent)
    , m_nazwa(new QLineEdit(this))
    , m_kierunekId(new QLineEdit(this))
    , m_forma(new QLineEdit(this))
    , m_tytul(new QLineEdit(this))
    , m_kod(new QSpinBox(this))
    , m_nauczyciel(new QCheckBox(QStringLiteral("Kierunek nauczycielski"), this))
{
    setWindowTitle(QStringLiteral("Kierunek studiów"));
    m_nazwa->setObjectName(QStringLiteral("nazwa"));
    m_nazwa->setMinimumWidth(260);
    m_kierunekId->setObjectName(QStringLiteral("pKierunekID"));
    m_forma->setObjectName(QStringLiteral("pForma"));
    m_tytul->setObjectName(QStringLiteral("pTytul"));
    m_kod->setObjectName(QStringLiteral("kod"));
    // The spin box clamps any value set outside this range, so a stored kod above 999999 is shown
    // and read back as 999999.
    m_kod->setRange(0, 999'999);
    m_nauczyciel->setObjectName(QStringLiteral("nauczyciel"));

    auto *layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Nazwa kierunku:"), m_nazwa);
    layout->addRow(QStringLiteral("Identyfikator kierunku:"), m_kierunekId);
    layout->addRow(QStringLiteral("Forma studiów:"), m_forma);
    layout->addRow(QStringLiteral("Tytuł zawodowy:"), m_tytul);
    layout->addRow(QStringLiteral("Kod uruchomienia:"), m_kod);
    layout->addRow(QString(), m_nauczyciel);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addRow(buttons);
}

void FieldDialog::setField(const QString &nazwa, const TKierunek::Opis &opis)
{
    m_nazwa->setText(nazwa);
    m_kierunekId->setText(opis.pKierunekID);
    m_forma->setText(opis.pForma);
    m_tytul->setText(opis.pTytul);
    m_kod->setValue(opis.kod);
    m_nauczyciel->setChecked(opis.nauczyciel);
}

QString FieldDialog::nazwa() const
{
    return m_nazwa->text();
}

TKierunek::Opis FieldDialog::opis() const
{
    TKierunek::Opis opis;
    // The three text values are trimmed on the way out, so a value set with surrounding spaces
    // comes back without them, while nazwa() returns the name untrimmed.
    opis.pKierunekID = m_kierunekId->text().trimmed();
    opis.nauczyciel = m_nauczyciel->isChecked();
    opis.kod = m_kod->value();
    opis.pTytul = m_tytul->text().trimmed();
    opis.pForma = m_forma->text().trimmed();
    return opis;
}
