/*
 * Collects the target of a tuition scheme copy through three combo boxes and a checklist of
 * specialisations. Every showing reloads the plans and resets all levels. Lists are refilled with
 * signals blocked, so the handlers chain by direct calls from plan to mode to field to the
 * checklist. The getters return the combo texts as they stand, "Wybierz" included, and the ticked
 * specialisation names.
 */
#include "catalogue/ui/TfrmKopiowanie.h"

#include "catalogue/TObiekty.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QListWidget>
#include <QPushButton>

const QString TfrmKopiowanie::wybierz = QStringLiteral("Wybierz");

TfrmKopiowanie::TfrmKopiowanie(TObiekty &obiekty, QWidget *parent)
    : QDialog(parent)
    , m_obiekty(obiekty)
    , m_plan(new QComboBox(this))
    , m_tryb(new QComboBox(this))
    , m_kierunek(new QComboBox(this))
    , m_specjalnosci(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Kopiowanie obciążeń"));
    for (QComboBox *list : {m_plan, m_tryb, m_kierunek}) {
        list->setMinimumWidth(280);
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
    auto *layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Plan:"), m_plan);
    layout->addRow(QStringLiteral("Tryb:"), m_tryb);
    layout->addRow(QStringLiteral("Kierunek:"), m_kierunek);
    layout->addRow(m_specjalnosci);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addRow(buttons);

    // These connections react to the user's choices; refills inside the handlers block signals and
    // call the next handler themselves.
    connect(m_plan, &QComboBox::currentIndexChanged, this, &TfrmKopiowanie::planChanged);
    connect(m_tryb, &QComboBox::currentIndexChanged, this, &TfrmKopiowanie::trybChanged);
    connect(m_kierunek, &QComboBox::currentIndexChanged, this, &TfrmKopiowanie::kierunekChanged);
}

QString TfrmKopiowanie::plan() const
{
    return m_plan->currentText();
}

QString TfrmKopiowanie::tryb() const
{
    return m_tryb->currentText();
}

QString TfrmKopiowanie::kierunek() const
{
    return m_kierunek->currentText();
}

QStringList TfrmKopiowanie::specjalnosci() const
{
    QStringList ticked;
    for (int row = 0; row < m_specjalnosci->count(); ++row) {
        const QListWidgetItem *item = m_specjalnosci->item(row);
        if (item->checkState() == Qt::Checked)
            ticked.append(item->text());
    }
    return ticked;
}

void TfrmKopiowanie::showEvent(QShowEvent *event)
{
    QStringList plany;
    m_obiekty.Plany.GetListaPlanow(plany);
    refill(m_plan, plany);
    // Called directly because refill blocked the index signal; this resets the lower levels even
    // when the plan list holds only "Wybierz".
    planChanged();
    QDialog::showEvent(event);
}

void TfrmKopiowanie::refill(QComboBox *list, const QStringList &names)
{
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItem(wybierz);
    list->addItems(names);
    list->setCurrentIndex(0);
}

void TfrmKopiowanie::planChanged()
{
    QStringList tryby;
    // Index 0 is "Wybierz", so no modes are loaded and the mode list keeps only that entry.
    if (m_plan->currentIndex() > 0)
        m_obiekty.Tryby.GetListaTrybow(plan(), tryby);
    refill(m_tryb, tryby);
    trybChanged();
}

void TfrmKopiowanie::trybChanged()
{
    QStringList kierunki;
    if (m_tryb->currentIndex() > 0)
        m_obiekty.Kierunki.GetListaKierunkow(tryb(), m_obiekty.Plany.GetID(plan()), kierunki);
    refill(m_kierunek, kierunki);
    kierunekChanged();
}

void TfrmKopiowanie::kierunekChanged()
{
    m_specjalnosci->clear();
    // With no field chosen the checklist stays empty, so specjalnosci() returns an empty list.
    if (m_kierunek->currentIndex() <= 0)
        return;
    QStringList specjalnosci;
    m_obiekty.Specjalnosci.GetListaSpecjalnosci(kierunek(), m_obiekty.Tryby.GetID(tryb(), plan()), specjalnosci);
    for (const QString &name : specjalnosci) {
        auto *item = new QListWidgetItem(name, m_specjalnosci);
        // Every item starts unticked; only items the user ticks are returned by specjalnosci.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}
