/*
 * Shows the program's display name on a bold, white-on-colour label, styled through its own object
 * name.
 */
#include "security/ui/LoginTitleBand.h"

#include <QColor>

LoginTitleBand::LoginTitleBand(const QString &program, int colour, QWidget *parent)
    : QLabel(shownName(program), parent)
{
    setObjectName(QStringLiteral("titleBand"));
    // Unpacks 0x00BBGGRR: 0x8000 gives red 0, green 128 and blue 0, so the style sheet gets
    // #008000.
    const QColor background(colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff);
    setStyleSheet(QStringLiteral("QLabel#titleBand { background: %1; color: white; font-size: 16pt; "
                                 "font-weight: bold; padding: 10px; }")
                      .arg(background.name()));
}

QString LoginTitleBand::shownName(const QString &program)
{
    return program == QLatin1String("Orvenda") ? QStringLiteral("Dadezidi") : program;
}
