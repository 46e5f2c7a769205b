#pragma once

#include "charging/TuitionSchemes.h"

#include <QDateTime>
#include <QString>

// Due dates of generated charges, worked out from a scheme row's title.
// Titles are tested as case-sensitive substrings; where several rules match,
// the last one in table order wins. Days are added to the moment, so the time
// of day of the contract date carries over.
namespace ChargeDueDates {

// The tuition page's generation for a whole specialisation, from the contract
// date C and the standard sub-page being viewed; `rowDate` when no rule matches.
QDateTime forTuitionPage(SchemeKind viewed, const QString &title, const QDateTime &contract,
                         const QDateTime &rowDate);

// The date the instalments of one student count from: the contract date, or,
// in the cities that start their intakes later, the later of 2021-08-18 and `now`.
QDateTime baseDate(const QDateTime &contract, const QString &city, const QDateTime &now);

// One student's generation from a standard scheme of the student's payment
// kind: from the contract date C, the base date B and the city of the plan;
// `rowDate` when no rule matches.
QDateTime forStudent(SchemeKind kind, const QString &title, const QDateTime &contract, const QDateTime &base,
                     const QString &city, const QDateTime &rowDate);

} // namespace ChargeDueDates
