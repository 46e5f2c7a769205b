// Measures whole-specialisation generation: N active students without
// charges, a 12-instalment standard monthly scheme viewed on the standard
// page, every student with a contract date. The database is a new file in a
// temporary folder.
//
//   bench_charging [--students N]

#include "accounts/BalanceEngine.h"
#include "charging/SpecialisationChargeGeneration.h"
#include "charging/TuitionSchemes.h"
#include "core/Database.h"
#include "core/EmbeddedSchema.h"
#include "core/Money.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("students"), QStringLiteral("Active students (default 5000)."),
                      QStringLiteral("N"), QStringLiteral("5000")});
    parser.process(app);
    const int count = std::max(1, parser.value(QStringLiteral("students")).toInt());

    QTemporaryDir folder;
    qputenv("ORVENDA_HOME", folder.path().toUtf8());
    try {
        auto db = Database::openSqlite(folder.filePath(QStringLiteral("bench.db")));
        EmbeddedSchema::ensureMain(*db);
        const int specialisation = int(
            db->insertReturningId(QStringLiteral("insert into specjalnosci (NazwaSpecjalnosci) values ('HR')")));
        {
            Transaction transaction(*db);
            for (int number = 1; number <= 12; ++number)
                db->execute(QStringLiteral("insert into raty (czesne, data, tytul, lcid, rodzaj, NazwaSpec, NazwaKier, "
                                           "NazwaTryb, kod) values (:c, :d, :t, 1045, 0, 'HR', 'Z', 'N', '')"),
                            {{QStringLiteral("c"), QVariant::fromValue(Money::fromWhole(500))},
                             {QStringLiteral("d"), QDate(2030, number, 1)},
                             {QStringLiteral("t"), QStringLiteral("Rata %1").arg(number)}});
            for (int student = 0; student < count; ++student)
                db->execute(QStringLiteral("insert into studenci (Imie, Nazwisko, status, Specjalnosc, RodzajPlatnosci, "
                                           "DataUmowy) values ('Ewa', 'Nowak', 0, :s, 0, :d)"),
                            {{QStringLiteral("s"), specialisation},
                             {QStringLiteral("d"), QDate(2025, 9, 1).addDays(student % 30)}});
            transaction.commit();
        }

        SpecialisationChargeGeneration::Page page;
        page.schemes = TuitionSchemes(*db).load(specialisation, {QStringLiteral("HR"), QStringLiteral("Z"),
                                                                 QStringLiteral("N"), {}});
        page.familyViewed = SchemeFamily::Standard;
        page.kindViewed = SchemeKind::Monthly;
        BalanceEngine balance(*db);
        QElapsedTimer clock;
        clock.start();
        const auto result = SpecialisationChargeGeneration(*db, balance).run(specialisation, page);
        const double seconds = std::max<qint64>(1, clock.elapsed()) / 1000.0;
        std::printf("students_charged %d\n", result.studentsCharged);
        std::printf("charges_added %d\n", result.chargesAdded);
        std::printf("students_per_second %.0f\n", result.studentsCharged / seconds);
        std::printf("seconds %.3f\n", seconds);
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    return 0;
}
