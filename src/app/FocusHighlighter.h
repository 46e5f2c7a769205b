#pragma once

#include <QColor>
#include <QObject>

// Colours the edit field that has the focus light green (Windows value
// 12910561) and turns it white again when the focus leaves. Installed on the
// application, it serves every window; a field that handles its own focus
// colouring opts out with the property "ownFocusHandling" set to true.
class FocusHighlighter : public QObject
{
    Q_OBJECT

public:
    explicit FocusHighlighter(QObject *parent = nullptr);

    static QColor focusColour();
    static bool isEditField(const QObject *object);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
