#pragma once

#include <QLabel>

// The coloured band at the top of the login and password dialogs, with the
// name the program family shows for the program.
class LoginTitleBand : public QLabel
{
    Q_OBJECT

public:
    // `colour` is a Windows colour value, 0x00BBGGRR (0x8000 is green).
    LoginTitleBand(const QString &program, int colour, QWidget *parent = nullptr);

    // "Dadezidi" for "Orvenda"; other names as they are.
    static QString shownName(const QString &program);
};
