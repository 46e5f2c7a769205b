#pragma once

class QLineEdit;
class QWidget;

// A line edit of the security dialogs, named so that tests find it; a
// masked one hides what is typed (passwords).
QLineEdit *namedLineEdit(const char *name, QWidget *parent, bool masked = false);
