/*
 * Shows a modal progress window while a job runs. run() takes caption and text from the table by
 * tag, starts a clock and calls the job with a progress callback. The window shows itself only
 * from a progress call made at least showAfterMs after the start, so a quick job never shows it.
 * It closes when the job returns and also when the job throws, and the exception is passed on.
 */
#include "accounts/ui/Tw_obciazenia.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

struct TagTexts
{
    const char *caption;
    const char *text;
};

// Indexed by the tag; validTag() bounds every lookup.
const TagTexts tagTexts[] = {
    {"Obciążenia", "System buduje listę obciążeń..."},
    {"Wpłaty", "System buduje listę wpłat..."},
    {"Obciążenia", "System buduje listę obciążeń..."},
    {"Obciążenia", "System buduje listę obciążeń..."},
    {"Stypendia", "System buduje listę stypendiów..."},
    {"Obciążenia", "System nalicza obciążenia..."},
    {"Obciążenia", "System nalicza obciążenia incydentalne..."},
};

bool validTag(int tag)
{
    return tag >= 0 && tag < int(std::size(tagTexts));
}

} // namespace

Tw_obciazenia::Tw_obciazenia(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_title(new QLabel(this))
    , m_text(new QLabel(this))
    , m_bar(new QProgressBar(this))
{
    setObjectName(QStringLiteral("w_obciazenia"));
    setModal(true);
    QFont titleFont = m_title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    m_title->setFont(titleFont);
    m_bar->setTextVisible(false);
    m_bar->setMinimumWidth(320);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 16);
    layout->setSpacing(8);
    layout->addWidget(m_title);
    layout->addWidget(m_text);
    layout->addWidget(m_bar);
}

QString Tw_obciazenia::captionOf(int tag)
{
    return validTag(tag) ? QString::fromUtf8(tagTexts[tag].caption) : QString();
}

QString Tw_obciazenia::textOf(int tag)
{
    return validTag(tag) ? QString::fromUtf8(tagTexts[tag].text) : QString();
}

bool Tw_obciazenia::run(int tag, bool onlyScholarships, const Job &job)
{
    Tag = tag;
    // The job is not run at all here, and false tells the caller so; Tag is still stored.
    if (onlyScholarships || !validTag(tag)) {
        close();
        return false;
    }
    setWindowTitle(captionOf(tag));
    m_title->setText(captionOf(tag));
    m_text->setText(textOf(tag));
    // A range of 0 to 0 shows a busy bar until the first progress call.
    m_bar->setRange(0, 0);
    m_clock.start();
    try {
        job([this](int done, int total) { progress(done, total); });
    } catch (...) {
        close(); // the caller shows the failure; the progress window must not stay up
        throw;
    }
    close();
    return true;
}

void Tw_obciazenia::progress(int done, int total)
{
    if (isHidden()) {
        if (m_clock.elapsed() < showAfterMs)
            return;
        show();
    }
    // At least 1 as maximum, so a total of 0 gives a 0..1 range instead of falling back to the
    // busy bar.
    m_bar->setRange(0, std::max(total, 1));
    m_bar->setValue(done);
    // Repaints and handles other events while user input is held back, so clicks cannot act on
    // windows during the job.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
