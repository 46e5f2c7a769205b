/*
 * Creates a line edit owned by the parent, with the given object name and, if masked, password
 * echo.
 */
#include "security/ui/NamedLineEdit.h"

#include <QLineEdit>

QLineEdit *namedLineEdit(const char *name, QWidget *parent, bool masked)
{
    auto *line = new QLineEdit(parent);
    line->setObjectName(QLatin1String(name));
    if (masked)
        line->setEchoMode(QLineEdit::Password);
    return line;
}
