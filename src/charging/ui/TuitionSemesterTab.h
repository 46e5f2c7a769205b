#pragma once

#include "charging/ui/SemesterAmountsGrid.h"

class Database;

// "Wysokość czesnego": the per-semester tuition of the chosen specialisation.
class TuitionSemesterTab : public SemesterAmountsGrid
{
    Q_OBJECT

public:
    explicit TuitionSemesterTab(Database &database, QWidget *parent = nullptr);

    // -1: none chosen, the grid is emptied and the commands disabled.
    void showSpecialisation(int idspec) { showOwner(idspec); }
};
