// Measures serial charge generation on a copy of a database (the file given
// is left as it is):
//  - the whole of the specialisation with the most active students, each
//    student's charges removed first and the specialisation given a
//    12-instalment standard monthly scheme viewed on the standard page;
//  - one student's generation with the balance recomputed, for N students of
//    that specialisation in turn (their unpaid charges replaced).
//
//   bench_charging --db FILE [--students N]

#include "../BenchDatabase.h"
#include "../BenchFigures.h"

#include "accounts/AccountHistory.h"
#include "accounts/BalanceEngine.h"
#include "catalogue/TObiekty.h"
#include "charging/SpecialisationChargeGeneration.h"
#include "charging/StudentChargeGeneration.h"
#include "charging/TuitionSchemes.h"
#include "core/Database.h"
#include "core/Money.h"
#include "core/SqlQuery.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

// Each step runs on a copy made by BenchDatabase::openCopy, and every failure thrown inside the
// try block ends the program with code 1 and its message on standard error; code 2 means no usable
// --db was given.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    BenchDatabase::addOption(parser, QStringLiteral("The database file (copied first)."));
    parser.addOption({QStringLiteral("students"), QStringLiteral("Single-student generations to time (default 200)."),
                      QStringLiteral("N"), QStringLiteral("200")});
    parser.process(app);
    const QString source = BenchDatabase::file(parser);
    if (source.isEmpty())
        return 2;
    // A value that is not a number gives 0 from toInt, so the count is raised to 1.
    const int singles = std::max(1, parser.value(QStringLiteral("students")).toInt());

    // The folder is declared outside the try block so it outlives the database opened on the copy
    // inside it.
    QTemporaryDir folder;
    try {
        auto db = BenchDatabase::openCopy(source, folder);
        TObiekty catalogue(*db, QStringLiteral("bench"));

        // The specialisation with the most students of status 0 is the one charged as a whole and
        // the one the single students are taken from.
        const int specialisation = db->scalar(QStringLiteral("select top 1 Specjalnosc from studenci where status = 0 "
                                                             "group by Specjalnosc order by count(*) desc"))
                                       .toInt();
        // The field is found from the specialisation, and the mode from the field; the three names
        // make the owner the scheme rows below are tied to.
        const int field = catalogue.Specjalnosci.WJakimKierunku(specialisation);
        const int mode = catalogue.Kierunki.WJakimTrybie(field);
        const StandardOwner owner{catalogue.Specjalnosci.GetNazwa(specialisation), catalogue.Kierunki.GetNazwa(field),
                                  catalogue.Tryby.GetNazwa(mode), QString()};
        {
            // The deletes, updates and twelve inserts become part of the copy together at the
            // commit below.
            Transaction transaction(*db);
            // Every charge of the specialisation's students goes, paid or not, so the
            // whole-specialisation run starts from no charges.
            db->execute(QStringLiteral("delete from obciazenia where IDStudenta in "
                                       "(select ID from studenci where Specjalnosc = :s)"),
                        {{QStringLiteral("s"), specialisation}});
            // All students of the specialisation are given the same payment kind and contract
            // date, so they are all charged by the same scheme.
            db->execute(QStringLiteral("update studenci set RodzajPlatnosci = 0, DataUmowy = '2025-09-01' "
                                       "where Specjalnosc = :s"),
                        {{QStringLiteral("s"), specialisation}});
            // Its own scheme goes, so that the standard one below is used.
            db->execute(QStringLiteral("delete from raty where idspecjalnosci = :s"), {{QStringLiteral("s"), specialisation}});
            // Rows carrying the specialisation's name go as well, so the twelve inserted next are
            // the only ones under that name.
            db->execute(QStringLiteral("delete from raty where NazwaSpec = :n"), {{QStringLiteral("n"), owner.specialisation}});
            // Twelve instalments of 500 each, due on the 10th of each month of 2026, titled "Rata
            // 1" to "Rata 12", with specialisation id 0 and tied to the owner by its names.
            for (int number = 1; number <= 12; ++number)
                db->execute(QStringLiteral("insert into raty (idspecjalnosci, czesne, data, tytul, lcid, rodzaj, NazwaSpec, "
                                           "NazwaKier, NazwaTryb, kod) values (0, :c, :d, :t, 1045, 0, :ns, :nk, :nt, '')"),
                            {{QStringLiteral("c"), QVariant::fromValue(Money::fromWhole(500))},
                             {QStringLiteral("d"), QDate(2026, number, 10)},
                             {QStringLiteral("t"), QStringLiteral("Rata %1").arg(number)},
                             {QStringLiteral("ns"), owner.specialisation},
                             {QStringLiteral("nk"), owner.field},
                             {QStringLiteral("nt"), owner.mode}});
            transaction.commit();
        }
        SpecialisationChargeGeneration::Page page;
        // The schemes are loaded after the commit, so the new standard rows are among them.
        page.schemes = TuitionSchemes(*db).load(specialisation, owner);
        page.familyViewed = SchemeFamily::Standard;
        page.kindViewed = SchemeKind::Monthly;

        BalanceEngine balance(*db);
        QElapsedTimer clock;
        clock.start();
        const auto result = SpecialisationChargeGeneration(*db, balance).run(specialisation, page);
        // Milliseconds are raised to at least 1 so the rate never divides by zero; 250 ms for 1000
        // students gives 0.25 s and 4000 per second.
        const double seconds = std::max<qint64>(1, clock.elapsed()) / 1000.0;
        std::printf("charging.specialisation %s\n", qPrintable(owner.specialisation));
        std::printf("charging.specialisation_students_charged %d\n", result.studentsCharged);
        std::printf("charging.specialisation_charges_added %d\n", result.chargesAdded);
        std::printf("charging.specialisation_students_per_second %.0f\n", result.studentsCharged / seconds);

        // One student at a time, as the account page does it.
        AccountHistory history(*db, QStringLiteral("bench"));
        // The single generations share the catalogue, the history and the balance engine used
        // above.
        StudentChargeGeneration generation(*db, catalogue, history, balance);
        std::vector<int> students;
        SqlQuery query = db->prepare(QStringLiteral("select ID from studenci where Specjalnosc = :s and status = 0"));
        query.bind(QStringLiteral("s"), specialisation).execute();
        // next() is called before the size test, so the loop stops once `singles` ids are held,
        // reading one row more at most.
        while (query.next() && int(students.size()) < singles)
            students.push_back(query.toInt(0));
        // The read statement is finished before the generations below write to the same tables.
        query.finish();
        std::vector<double> times;
        // One timestamp serves every plan, so all students are planned as of the same moment.
        const QDateTime now = QDateTime::currentDateTime();
        for (int student : students) {
            QElapsedTimer one;
            one.start();
            // Each timing covers both the plan and its write.
            generation.write(generation.plan(student, now), true);
            times.push_back(double(one.nsecsElapsed()) / 1e6);
        }
        // With no active student there are no times, and percentile would then call at() with
        // size() - 1 wrapped round, which throws; the test keeps the figures from being printed.
        if (!times.empty()) {
            BenchFigures::reportTimes("charging.student_generation_ms", times);
        }
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    return 0;
}
