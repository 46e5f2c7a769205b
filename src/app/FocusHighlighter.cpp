/*
 * As an event filter, colours the base of an edit field when it gets the focus and resets it to
 * white when the focus leaves. isEditField decides which widgets count, and every event is still
 * passed on.
 */
#include "app/FocusHighlighter.h"

#include "ui/ColorRef.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

FocusHighlighter::FocusHighlighter(QObject *parent)
    : QObject(parent)
{
}

QColor FocusHighlighter::focusColour()
{
    return ColorRef::toColor(12910561);
}

bool FocusHighlighter::isEditField(const QObject *object)
{
    // Non-widgets, and widgets with ownFocusHandling set, are never recoloured.
    if (!object->isWidgetType() || object->property("ownFocusHandling").toBool())
        return false;
    // The line edit inside a spin box or combo box is coloured through its owner.
    if (qobject_cast<const QLineEdit *>(object))
        return !qobject_cast<const QAbstractSpinBox *>(object->parent())
               && !qobject_cast<const QComboBox *>(object->parent());
    return qobject_cast<const QAbstractSpinBox *>(object) || qobject_cast<const QPlainTextEdit *>(object)
           || qobject_cast<const QTextEdit *>(object);
}

bool FocusHighlighter::eventFilter(QObject *watched, QEvent *event)
{
    const bool entering = event->type() == QEvent::FocusIn;
    if ((entering || event->type() == QEvent::FocusOut) && isEditField(watched)) {
        auto *field = static_cast<QWidget *>(watched);
        QPalette colours = field->palette();
        // Leaving the field sets plain white rather than the field's earlier base colour, so any
        // other base colour is replaced after its first focus.
        colours.setColor(QPalette::Base, entering ? focusColour() : QColor(Qt::white));
        field->setPalette(colours);
    }
    return QObject::eventFilter(watched, event);
}
