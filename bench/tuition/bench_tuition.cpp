// Measures choosing a specialisation on the tuition page: its seven scheme
// grids, the amounts, the scheme lines and the list of its active students,
// for every specialisation of the database in turn.
//
//   bench_tuition --db FILE [--rounds N]

#include "../BenchDatabase.h"
#include "../BenchFigures.h"

#include "catalogue/TObiekty.h"
#include "catalogue/ui/StudyLevelSelectors.h"
#include "charging/ui/TuitionPage.h"
#include "core/Database.h"
#include "core/EmbeddedSchema.h"
#include "core/SqlQuery.h"

#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    BenchDatabase::addOption(parser, QStringLiteral("The database file."));
    parser.addOption({QStringLiteral("rounds"), QStringLiteral("Passes over all specialisations (default 3)."),
                      QStringLiteral("N"), QStringLiteral("3")});
    parser.process(app);
    const QString file = BenchDatabase::file(parser);
    if (file.isEmpty())
        return 2;
    // At least one round, which also keeps the later division by rounds from being by zero.
    const int rounds = std::max(1, parser.value(QStringLiteral("rounds")).toInt());

    try {
        // The given file is opened itself, not a copy, so bringing the schema up to date changes
        // that file.
        auto database = Database::openSqlite(file);
        // As the program opens it: the schema brought up to date, indexes included.
        EmbeddedSchema::ensureMain(*database);
        TObiekty catalogue(*database, QStringLiteral("bench"));
        TuitionPage page(*database, catalogue);
        page.resize(1400, 900);
        page.show();
        page.pageShown();
        QApplication::processEvents();
        StudyLevelSelectors *selectors = page.selectors();

        std::vector<double> times;
        int students = 0;
        for (int round = 0; round < rounds; ++round) {
            // Each selector loop starts at index 1, so index 0 of every list is never chosen. The
            // lower lists are fetched again after each parent choice, because their contents
            // follow it.
            QComboBox *plans = selectors->list(StudyLevelSelectors::Plan);
            for (int plan = 1; plan < plans->count(); ++plan) {
                plans->setCurrentIndex(plan);
                QComboBox *modes = selectors->list(StudyLevelSelectors::Tryb);
                for (int mode = 1; mode < modes->count(); ++mode) {
                    modes->setCurrentIndex(mode);
                    QComboBox *fields = selectors->list(StudyLevelSelectors::Kierunek);
                    for (int field = 1; field < fields->count(); ++field) {
                        fields->setCurrentIndex(field);
                        QComboBox *specialisations = selectors->list(StudyLevelSelectors::Specjalnosc);
                        // Only the change of specialisation is inside the timer; choosing the
                        // plan, mode and field is not measured.
                        for (int specialisation = 1; specialisation < specialisations->count(); ++specialisation) {
                            QElapsedTimer timer;
                            timer.start();
                            specialisations->setCurrentIndex(specialisation);
                            // Processing events inside the timed span counts the grid, amount and
                            // student-list refresh that the choice triggers.
                            QApplication::processEvents();
                            times.push_back(double(timer.nsecsElapsed()) / 1e6);
                            // Students are counted only in the first round, so each specialisation
                            // adds its active students once.
                            if (round == 0)
                                students += int(database->scalar(QStringLiteral(
                                    "select count(*) from studenci where specjalnosc = :s and status = 0"),
                                    {{QStringLiteral("s"), selectors->specjalnoscId()}}).toInt());
                        }
                    }
                }
            }
        }
        // times is empty when no combination has a specialisation past index 0. Stopping here also
        // keeps max_element below from being taken on an empty range.
        if (times.empty()) {
            std::fprintf(stderr, "the database has no specialisations\n");
            return 1;
        }
        // Each round times every specialisation once, so e.g. 36 times over 3 rounds gives 12.
        std::printf("tuition.specialisations %zu\n", times.size() / size_t(rounds));
        std::printf("tuition.active_students_listed %d\n", students);
        BenchFigures::reportTimes("tuition.choose_specialisation_ms", times);
        std::printf("tuition.choose_specialisation_ms_max %.2f\n", *std::max_element(times.begin(), times.end()));
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    return 0;
}
