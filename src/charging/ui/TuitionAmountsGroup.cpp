/*
 * Shows and saves four tuition amounts and a currency for one specialisation inside a group box.
 * showSpecialisation() records which specialisation is current, enables the fields only for a
 * positive id, and fills them from TuitionAmounts. The Ustaw button calls store(), which parses
 * every field and writes the values back for that same id. Database errors are reported through
 * the interaction and are not thrown out.
 */
#include "charging/ui/TuitionAmountsGroup.h"

#include "catalogue/TObiekty.h"
#include "charging/ChargeFormChoices.h"
#include "charging/TuitionAmounts.h"
#include "core/DatabaseError.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

TuitionAmountsGroup::TuitionAmountsGroup(Database &database, TObiekty &obiekty, QWidget *parent)
    : QGroupBox(QStringLiteral("Czesne"), parent)
    , m_database(database)
    , m_obiekty(obiekty)
    , m_currency(new QComboBox(this))
    , m_store(new QPushButton(QStringLiteral("Ustaw"), this))
{
    // This order fixes field indices 0 to 3 as yearly, semester, monthly and total, matching the
    // accessors and the Figures members used below; the captions are UTF-8 literals, hence
    // fromUtf8.
    const char *captions[] = {"Czesne roczne:", "Czesne semestralne:", "Czesne miesięczne:", "Czesne łączne:"};
    auto *layout = new QFormLayout(this);
    for (int field = 0; field < 4; ++field) {
        m_fields[field] = new QLineEdit(this);
        m_fields[field]->setAlignment(Qt::AlignRight);
        m_fields[field]->setMaximumWidth(fontMetrics().averageCharWidth() * 16);
        layout->addRow(QString::fromUtf8(captions[field]), m_fields[field]);
    }
    layout->addRow(QStringLiteral("Waluta"), m_currency);
    layout->addRow(QString(), m_store);
    try {
        for (const ChargeFormChoices::Currency &currency : ChargeFormChoices::currencies(database))
            m_currency->addItem(currency.name, currency.lcid);
    } catch (const DatabaseError &error) {
        // Runs inside the constructor, before setInteraction can be called, so this warning always
        // goes through the standard interaction; the combo is then left empty.
        m_interaction.warn(this, title(), error.serverText());
    }
    connect(m_store, &QPushButton::clicked, this, &TuitionAmountsGroup::store);
    // Starts with nothing chosen: the fields are empty and every control is disabled.
    showSpecialisation(-1);
}

void TuitionAmountsGroup::showSpecialisation(int idspecjalnosci)
{
    m_idspecjalnosci = idspecjalnosci;
    const bool chosen = idspecjalnosci > 0;
    for (QLineEdit *field : m_fields) {
        field->clear();
        field->setEnabled(chosen);
    }
    m_currency->setEnabled(chosen);
    m_store->setEnabled(chosen);
    if (!chosen)
        return;
    try {
        const TuitionAmounts::Figures figures = TuitionAmounts(m_database, m_obiekty.Specjalnosci).read(idspecjalnosci);
        const Money values[] = {figures.roczne, figures.semestralne, figures.miesieczne, figures.laczne};
        for (int field = 0; field < 4; ++field)
            m_fields[field]->setText(values[field].toPolishString());
        const int currency = m_currency->findData(figures.lcid);
        // An unknown lcid falls back to the first currency rather than leaving no selection.
        m_currency->setCurrentIndex(currency >= 0 ? currency : 0);
    } catch (const DatabaseError &error) {
        m_interaction.warn(this, title(), error.serverText());
    }
}

void TuitionAmountsGroup::store()
{
    if (m_idspecjalnosci <= 0)
        return;
    Money values[4];
    for (int field = 0; field < 4; ++field) {
        const QString text = m_fields[field]->text().trimmed();
        // A blank field is stored as a default Money; only non-blank text has to parse.
        const std::optional<Money> value = text.isEmpty() ? Money() : Money::parse(text);
        if (!value) {
            // One bad field aborts the whole store, so no amount is written, and focus moves to
            // that field.
            m_interaction.warn(this, title(), QStringLiteral("Niepoprawna kwota: %1").arg(text));
            m_fields[field]->setFocus();
            return;
        }
        values[field] = *value;
    }
    TuitionAmounts::Figures figures;
    figures.roczne = values[0];
    figures.semestralne = values[1];
    figures.miesieczne = values[2];
    figures.laczne = values[3];
    figures.lcid = m_currency->currentData().toInt();
    try {
        TuitionAmounts(m_database, m_obiekty.Specjalnosci).store(m_idspecjalnosci, figures);
    } catch (const DatabaseError &error) {
        m_interaction.warn(this, title(), error.serverText());
    }
}
