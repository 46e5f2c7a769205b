#pragma once

#include "charging/SeriesTitles.h"
#include "charging/TuitionSchemes.h"

#include <QList>

// The dates and titles of the rows "Dodaj" adds to a tuition scheme, tidied
// for the scheme's family:
// non-standard — double spaces become one (in a series those of the
//   template, before the placeholders are filled);
// standard — once filled, the first "-" is removed and then double spaces
//   become one ("Czesne - rata z $m $r" → "Czesne rata z 10 2025").
namespace SchemeRowTitles {

// "Jedno obciążenie".
SeriesTitles::SeriesRow single(SchemeFamily family, const QDate &date, const QString &title);
// "Seria obciążeń".
QList<SeriesTitles::SeriesRow> series(SchemeFamily family, const QString &templateText, const QDate &first,
                                      int count);

} // namespace SchemeRowTitles
