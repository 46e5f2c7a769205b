// Measures the account page and the search page on an existing database:
// moving to the next student (balance recomputed, page refreshed) and one
// keystroke in the search field (query and grid), on a copy of the database:
// the page writes the balances and account numbers of the students it shows.
//
//   bench_register --db FILE [--moves N] [--screenshot PNG]
//
// With --screenshot the account page of a student with payments, arrears and
// charges is also saved as a picture, to look at the page on real data.

#include "../BenchDatabase.h"
#include "../BenchFigures.h"

#include "accounts/ui/AccountPage.h"
#include "accounts/ui/PaymentsTab.h"
#include "ui/MarkupListWidget.h"
#include "accounts/ui/StudentSearchPanel.h"
#include "accounts/ui/StudentSearchModel.h"
#include "catalogue/TObiekty.h"
#include "core/Database.h"
#include "core/StudentRegister.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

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
    parser.addOption({QStringLiteral("moves"), QStringLiteral("Moves to the next student to time (default 200)."),
                      QStringLiteral("N"), QStringLiteral("200")});
    parser.addOption({QStringLiteral("screenshot"), QStringLiteral("Saves the account page of a busy student."),
                      QStringLiteral("PNG")});
    parser.process(app);
    const QString file = BenchDatabase::file(parser);
    if (file.isEmpty())
        return 2;
    // std::max keeps at least one move: a missing, non-numeric or negative value parses to 0 or
    // less and becomes 1.
    const int moves = std::max(1, parser.value(QStringLiteral("moves")).toInt());

    // The copy lives in this folder because the page writes to the database. db is declared inside
    // the try block, so it is destroyed before the folder is removed.
    QTemporaryDir folder;
    try {
        auto database = BenchDatabase::openCopy(file, folder);
        TObiekty catalogue(*database, QStringLiteral("bench"));
        StudentRegister studenci(*database);
        studenci.open();
        std::printf("register.students %d\n", studenci.count());

        // The first callback grants only the "Modyfikacja" permission. The second returns an empty
        // string for any int.
        AccountPage page(AccountPageContext{*database, studenci, catalogue, QStringLiteral("bench"),
                                            [](const QString &permission) { return permission == QStringLiteral("Modyfikacja"); },
                                            [](int) { return QString(); }, {}});
        page.resize(1200, 800);
        page.show();
        // The first show and load are processed before timing, so the first timed move is not
        // charged with them.
        QApplication::processEvents();

        std::vector<double> moveTimes;
        // The loop stops early at the last student, so fewer than N times can be reported.
        for (int i = 0; i < moves && !studenci.isLast(); ++i) {
            QElapsedTimer clock;
            clock.start();
            page.nextButton()->click();
            // Events are processed inside the timed span, so queued refresh work after the click
            // is counted in the move.
            QApplication::processEvents();
            moveTimes.push_back(clock.nsecsElapsed() / 1e6);
        }
        BenchFigures::reportTimes("register.move_student_ms", moveTimes);

        const QString picture = parser.value(QStringLiteral("screenshot"));
        if (!picture.isEmpty()) {
            // The chosen student is active (status 0), has more than three payments and at least
            // one unpaid charge past its due date; the lowest such ID is taken.
            const int busy = database
                                 ->scalar(QStringLiteral(
                                     "select top 1 s.ID from studenci s where s.status = 0 and "
                                     "(select count(*) from wplaty w where w.IDStudenta = s.ID) > 3 and "
                                     "(select count(*) from obciazenia o where o.IDStudenta = s.ID and o.Zaplacone = 0 "
                                     "and o.DataWymagalnosci < getdate()) > 0 order by s.ID"))
                                 .toInt();
            studenci.locate(busy);
            page.recomputeBalance();
            page.resize(1280, 860);
            QApplication::processEvents();
            // value(0) rather than at(0) gives a default-constructed row instead of failing when
            // the list is empty.
            page.paymentsTab()->list()->selectId(page.paymentsTab()->list()->rows().value(0).id);
            QApplication::processEvents();
            page.grab().save(picture);
            page.showTab(AccountPage::Zaleglosci);
            QApplication::processEvents();
            // The extra picture names come from replacing ".png", e.g. "konto.png" becomes
            // "konto-zaleglosci.png".
            page.grab().save(QString(picture).replace(QStringLiteral(".png"), QStringLiteral("-zaleglosci.png")));
            page.showTab(AccountPage::Obciazenia);
            QApplication::processEvents();
            page.grab().save(QString(picture).replace(QStringLiteral(".png"), QStringLiteral("-obciazenia.png")));
        }

        StudentSearchPanel search(*database, false);
        search.resize(1200, 800);
        search.show();
        QApplication::processEvents();
        // The first non-empty album number is typed last, so a search by number is timed beside
        // the surnames.
        const QString album = database->scalar(QStringLiteral("select top 1 NumerAlbumu from studenci "
                                                              "where isnull(NumerAlbumu, '') <> '' order by ID"))
                                  .toString();
        const QStringList typed{QStringLiteral("Kowalski"), QStringLiteral("Nowak"), QStringLiteral("Wiśniewska"),
                                QStringLiteral("Zieliński"), QStringLiteral("Lewandowska"), album};
        std::vector<double> keyTimes;
        int rows = 0;
        // Each word is typed from its first two letters up to its full length, five times over.
        // "Nowak" gives four timings: "No", "Now", "Nowa", "Nowak".
        for (int round = 0; round < 5; ++round) {
            for (const QString &word : typed) {
                // Clearing happens outside the timer, so each word starts from an empty field
                // without counting that search.
                search.textField()->clear();
                for (int length = 2; length <= word.size(); ++length) {
                    QElapsedTimer clock;
                    clock.start();
                    search.textField()->setText(word.left(length));
                    QApplication::processEvents();
                    keyTimes.push_back(clock.nsecsElapsed() / 1e6);
                    // rows keeps the largest result count seen across all keystrokes.
                    rows = std::max(rows, search.model()->rowCount());
                }
            }
        }
        std::printf("register.search_largest_result_rows %d\n", rows);
        BenchFigures::reportTimes("register.search_keystroke_ms", keyTimes);
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    return 0;
}
