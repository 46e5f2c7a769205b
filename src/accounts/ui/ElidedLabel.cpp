/*
 * Keeps the full text apart from what the label shows. setFullText stores the text and link; elide
 * recomputes the shown text from the current contents width on every set and every resize. The
 * size hints measure the simplified full text, so layouts ask for the whole width and can shrink
 * to a lone "…".
 */
#include "accounts/ui/ElidedLabel.h"

#include <QFontMetrics>

ElidedLabel::ElidedLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void ElidedLabel::setFullText(const QString &text, const QString &link)
{
    m_fullText = text;
    m_link = link;
    // Rich text only with a link; plain text shows < and & as typed, and in link mode elide
    // escapes both parts.
    setTextFormat(link.isEmpty() ? Qt::PlainText : Qt::RichText);
    setToolTip(text);
    elide();
    updateGeometry();
}

bool ElidedLabel::showsWholeText() const
{
    // Measures the simplified text, exactly as elide cuts it.
    return fontMetrics().horizontalAdvance(m_fullText.simplified()) <= contentsRect().width();
}

QSize ElidedLabel::sizeHint() const
{
    const QMargins margins = contentsMargins();
    return {fontMetrics().horizontalAdvance(m_fullText.simplified()) + margins.left() + margins.right(),
            QLabel::sizeHint().height()};
}

QSize ElidedLabel::minimumSizeHint() const
{
    const QMargins margins = contentsMargins();
    // The narrowest useful width: the ellipsis alone plus the margins.
    return {fontMetrics().horizontalAdvance(QStringLiteral("…")) + margins.left() + margins.right(),
            QLabel::minimumSizeHint().height()};
}

void ElidedLabel::resizeEvent(QResizeEvent *event)
{
    // The base class runs first so contentsRect already has the new size.
    QLabel::resizeEvent(event);
    elide();
}

void ElidedLabel::elide()
{
    // Line breaks of a name-and-address text become blanks on the one line.
    const QString shown = fontMetrics().elidedText(m_fullText.simplified(), Qt::ElideRight, contentsRect().width());
    if (m_link.isEmpty())
        setText(shown);
    else
        setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(m_link.toHtmlEscaped(), shown.toHtmlEscaped()));
}
