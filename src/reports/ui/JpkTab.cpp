/*
 * Builds the JPK tab: two date pickers, a save button, and a progress label and bar, with a click
 * on the button running save(). save() reads the period's rows from the database and has
 * JpkVatWriter turn them into the document, which reports its progress through showProgress().
 * Only then does it ask for a file name through the replaceable chooser and write the file. Errors
 * raised inside the command go through CommandErrors with the current interaction, and the
 * progress is cleared once run returns.
 */
#include "reports/ui/JpkTab.h"

#include "accounts/ui/CommandErrors.h"
#include "invoicing/JpkVatWriter.h"
#include "ui/BusyCursor.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QDateEdit *datePicker(const QDate &date, QWidget *parent)
{
    auto *picker = new QDateEdit(date, parent);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return picker;
}

// The label and the bar repaint this many times at most: a year has a
// hundred thousand rows and more.
constexpr int progressSteps = 200;

} // namespace

JpkTab::JpkTab(Database &database, const QDate &today, QWidget *parent)
    : QWidget(parent)
    , m_database(database)
    , m_chooseFile([](QWidget *parent) {
        return QFileDialog::getSaveFileName(parent, QStringLiteral("Zapisz JPK"), QString(),
                                            QStringLiteral("Plik JPK (*.xml)"));
    })
    , m_from(datePicker(QDate(today.year(), today.month(), 1).addMonths(-1), this))
    , m_to(datePicker(QDate(today.year(), today.month(), 1).addDays(-1), this))
    , m_save(new QPushButton(QStringLiteral("Zapisz JPK"), this))
    , m_progressText(new QLabel(this))
    , m_progress(new QProgressBar(this))
{
    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Od:"), this), 0, 0);
    grid->addWidget(m_from, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Do:"), this), 1, 0);
    grid->addWidget(m_to, 1, 1);
    grid->addWidget(m_save, 2, 1);
    grid->addWidget(m_progressText, 2, 2);
    grid->addWidget(m_progress, 3, 1, 1, 2);
    grid->setColumnMinimumWidth(2, 260);
    grid->setColumnStretch(3, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch(1);
    m_progress->setTextVisible(false);
    resetProgress();

    connect(m_save, &QPushButton::clicked, this, &JpkTab::save);
}

void JpkTab::save()
{
    CommandErrors::run(this, m_interaction, [this] {
        QByteArray document;
        {
            // The busy cursor lives only while the document is prepared, so it is gone before the
            // file dialog opens.
            BusyCursor busy;
            const JpkVatWriter writer(JpkVatSettings::read(), m_from->date(), m_to->date());
            document = writer.document(JpkVatRows(m_database).read(m_from->date(), m_to->date()),
                                       QDateTime::currentDateTimeUtc(),
                                       [this](int position, int count) { showProgress(position, count); });
        }
        // The name is asked for only after the document is built, so a cancelled dialog throws the
        // prepared document away and writes nothing.
        QString path = m_chooseFile(this);
        if (path.isEmpty())
            return;
        // The suffix check ignores case: "raport.XML" is kept as it is, while "raport" becomes
        // "raport.xml".
        if (!path.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive))
            path += QStringLiteral(".xml");
        JpkVatWriter::save(path, document);
    });
    resetProgress();
}

void JpkTab::showProgress(int position, int count)
{
    // Only every (count/200)-th position and the last one are shown. For 100000 rows that is every
    // 500th row; below 200 rows the step is 1 and every position is shown.
    if (position != count && position % std::max(1, count / progressSteps) != 0)
        return;
    m_progressText->setText(QStringLiteral("Przygotowuje strukturę JPK (%1/%2)").arg(position).arg(count));
    m_progress->setRange(0, count);
    m_progress->setValue(position);
    // Repaints the label and bar during the long build while leaving user input unprocessed, so
    // clicks are not handled meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void JpkTab::resetProgress()
{
    m_progressText->clear();
    // A range of 0 to 1 at 0 shows an empty bar, whereas a range of 0 to 0 would make QProgressBar
    // show a busy indicator.
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
}
