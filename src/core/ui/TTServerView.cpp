#include "core/ui/TTServerView.h"

#include "core/DBFactory.h"
#include "core/ui/TTSQLServerView.h"

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>

TTServerView::TTServerView(QWidget *parent)
    : QDialog(parent)
    , m_tabs(new QTabWidget(this))
{
    setWindowTitle(QStringLiteral("Połączenie z bazą danych"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
}

void TTServerView::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The flag keeps a later show of the same dialog from scheduling the pages a second time.
    if (m_tabsScheduled)
        return;
    m_tabsScheduled = true;
    // The timer is parented to the dialog, so it is dropped if the dialog is destroyed first.
    QTimer::singleShot(500, this, &TTServerView::createTabs);
}

void TTServerView::createTabs()
{
    for (const int type : {TDBFactory::Tarrow, TDBFactory::WWW}) {
        try {
            m_tabs->addTab(new TTSQLServerView(type, m_tabs), TDBFactory::Label(type));
        } catch (const std::exception &error) {
            QMessageBox::critical(this, TDBFactory::ConnectionErrorCaption(),
                                  TDBFactory::ConnectionErrorText(QString::fromUtf8(error.what())));
            // Pages already added stay, and the remaining types are not tried after the first
            // failure.
            return;
        }
    }
}
