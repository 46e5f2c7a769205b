#pragma once

#include <QLabel>

// A one-line label that cuts its text at the right edge with "…" to fit its
// width and shows the whole text as its tooltip. It is cut again whenever the
// label is resized.
class ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    void setFullText(const QString &text);
    QString fullText() const { return m_fullText; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void elide();

    QString m_fullText;
};
