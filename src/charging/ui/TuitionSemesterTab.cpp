/*
 * Sets up the semester tuition grid by giving SemesterAmountsGrid four column headings and four
 * callbacks that read, add, change and remove rows. Each callback builds a fresh SemesterTuition
 * on the captured database reference, so that database must outlive the tab.
 */
#include "charging/ui/TuitionSemesterTab.h"

TuitionSemesterTab::TuitionSemesterTab(Database &database, QWidget *parent)
    : SemesterAmountsGrid({QStringLiteral("Semestr"), QStringLiteral("Cz. miesięczne"), QStringLiteral("Cz. semestralne"),
                           QStringLiteral("Cz. roczne")},
                          {[&database](int idspec) { return SemesterTuition(database).rows(idspec); },
                           [&database](const Row &row) { return SemesterTuition(database).add(row); },
                           [&database](const Row &row) { SemesterTuition(database).change(row); },
                           [&database](int idsc) { SemesterTuition(database).remove(idsc); }},
                          parent)
{
}
