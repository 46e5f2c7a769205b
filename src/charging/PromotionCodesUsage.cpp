/*
 * Reports who holds a promotion code. lines() counts students per specialisation, either by exact
 * `kodprom` or, for a numbered code, by the code followed by digits, and saveLines() writes those
 * lines as a CSV file under the program folder. students() lists the holders themselves.
 * numberedLines() uses a LIKE prefix only to narrow the rows and then decides in code which of
 * them are serial numbers.
 */
#include "charging/PromotionCodesUsage.h"

#include "charging/PromotionCodes.h"

#include "core/AppPaths.h"
#include "core/Database.h"
#include "core/SqlQuery.h"

#include <QDir>
#include <QMap>
#include <QSaveFile>

#include <algorithm>

namespace {
// The code as the start of a LIKE pattern, its wildcards taken literally.
QString likePrefix(const QString &kod)
{
    // Each backslash, %, _ and [ gets the backslash that the query names as its escape character:
    // "A_1" gives "A\_1%".
    QString pattern;
    for (QChar c : kod) {
        if (c == u'\\' || c == u'%' || c == u'_' || c == u'[')
            pattern += u'\\';
        pattern += c;
    }
    return pattern + u'%';
}

PromotionCodeError notSaved(const QString &path, const QString &reason)
{
    return PromotionCodeError(
        QStringLiteral("Nie można zapisać pliku %1: %2").arg(QDir::toNativeSeparators(path), reason));
}

bool isSerialNumber(QStringView text)
{
    // Only ASCII 0–9 count, and an empty remainder is rejected, so the bare code itself is not a
    // serial number.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}
} // namespace

PromotionCodesUsage::PromotionCodesUsage(Database &database)
    : m_database(database)
{
}

QStringList PromotionCodesUsage::lines(const QString &kod, bool numerowany)
{
    if (numerowany)
        return numberedLines(kod);
    // The grouped lines come in whatever order the database returns them, since there is no order
    // by.
    SqlQuery query = m_database.prepare(
        QStringLiteral("select COUNT(*),NazwaSpecjalnosci from Studenci s inner join Specjalnosci ss on "
                       "ss.IDSpecjalnosci=s.Specjalnosc where kodprom=:k group by NazwaSpecjalnosci"));
    query.bind(QStringLiteral("k"), kod).execute();
    QStringList result;
    while (query.next())
        result.append(query.text(0) + u';' + query.text(1));
    return result;
}

QStringList PromotionCodesUsage::numberedLines(const QString &kod)
{
    SqlQuery query = m_database.prepare(
        QStringLiteral("select kodprom, NazwaSpecjalnosci from Studenci s inner join Specjalnosci ss on "
                       "ss.IDSpecjalnosci=s.Specjalnosc where kodprom like :prefix escape '\\'"));
    query.bind(QStringLiteral("prefix"), likePrefix(kod)).execute();
    QMap<QString, int> counts;
    while (query.next()) {
        // The text after the code's length must be digits only: for "ABC", "ABC0001" counts, while
        // "ABC" and "ABCD1" do not.
        if (isSerialNumber(QStringView(query.text(0)).mid(kod.size())))
            ++counts[query.text(1)];
    }
    QStringList result;
    // QMap iterates in key order, so numbered lines come sorted by specialisation name.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        result.append(QString::number(it.value()) + u';' + it.key());
    return result;
}

QString PromotionCodesUsage::fileName(const QString &kod)
{
    QString name = kod;
    for (QChar &c : name) {
        // Letters and digits outside ASCII, such as Polish ones, are kept: "ABC/1" gives
        // "ABC_1.csv", and an empty code gives "_.csv".
        if (!c.isLetterOrNumber() && c != u'-' && c != u'_')
            c = u'_';
    }
    return (name.isEmpty() ? QStringLiteral("_") : name) + QStringLiteral(".csv");
}

QString PromotionCodesUsage::saveLines(const QString &kod, bool numerowany)
{
    // The lines are read before anything is opened, so a failing query leaves no file.
    const QStringList content = lines(kod, numerowany);
    const QString folder = AppPaths::programFolder() + QStringLiteral("tmp");
    const QString path = QDir(folder).filePath(fileName(kod));
    QSaveFile file(path);
    if (!QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly))
        throw notSaved(path, file.errorString());
    // With the byte-order mark a spreadsheet program reads the Polish letters right.
    file.write("\xEF\xBB\xBF");
    // Single write results are not checked; QSaveFile's commit fails if any write did, and only a
    // successful commit replaces an earlier file of the same name.
    for (const QString &line : content)
        file.write((line + QStringLiteral("\r\n")).toUtf8());
    if (!file.commit())
        throw notSaved(path, file.errorString());
    return path;
}

QList<PromotionCodesUsage::Student> PromotionCodesUsage::students(const QString &kod)
{
    SqlQuery query = m_database.prepare(QStringLiteral(
        "select Imie, Nazwisko, NumerAlbumu, DataE from Studenci where kodprom = :k order by DataE desc"));
    query.bind(QStringLiteral("k"), kod).execute();
    QList<Student> result;
    while (query.next())
        result.append({query.text(0), query.text(1), query.text(2), query.date(3)});
    return result;
}
