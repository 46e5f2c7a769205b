#pragma once

#include <QLabel>

// A one-line label that cuts its text at the right edge with "…" to fit its
// width and shows the whole text as its tooltip. It is cut again whenever the
// label is resized, so a long value never widens its window.
class ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    // `link`, when given, makes the text a link to it (the label's linkActivated).
    void setFullText(const QString &text, const QString &link = {});
    QString fullText() const { return m_fullText; }
    // True while the whole text fits.
    bool showsWholeText() const;

    // Wants the whole text, makes do with "…".
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void elide();

    QString m_fullText;
    QString m_link;
};
