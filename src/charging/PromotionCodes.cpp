/*
 * Keeps the promotion-code table. Every code that is written goes through storable(), which
 * normalises the typed text and refuses an empty result before any statement runs. add(), change()
 * and copy() share that path, and add() and copy() create rows only through insert(), so a new
 * code starts active, unnumbered and with range 0–0. copy() then duplicates the old code's scheme
 * rows under the new code inside one transaction.
 */
#include "charging/PromotionCodes.h"

#include "core/Database.h"
#include "core/SqlQuery.h"

namespace {
bool isBlankOrControl(QChar c)
{
    // Control characters count as blanks here, so trimming drops them too, unlike
    // QString::trimmed, which removes only whitespace.
    return c.isSpace() || c.category() == QChar::Other_Control;
}

QString trimmed(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isBlankOrControl(text.at(first)))
        ++first;
    // The two loops meet on an all-blank text, which yields an empty string.
    while (last > first && isBlankOrControl(text.at(last - 1)))
        --last;
    return text.mid(first, last - first);
}

QString atLeastFourDigits(int number)
{
    // Field width 4 pads with zeros but never cuts: 7 gives "0007", while 12345 stays "12345".
    return QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0'));
}
} // namespace

PromotionCodes::PromotionCodes(Database &database)
    : m_database(database)
{
}

QString PromotionCodes::normalised(const QString &typed, const QLocale &locale)
{
    static const QString removed = QStringLiteral("%^.,!#$&*(<>@");
    QString code = trimmed(typed);
    // Example: " ab.c! " trims to "ab.c!", loses "." and "!" to become "abc", and ends as "ABC";
    // the upper-casing follows the given locale.
    code.removeIf([](QChar c) { return removed.contains(c); });
    // Trimmed again: "% abc" would otherwise keep a blank nobody can see.
    return locale.toUpper(trimmed(code));
}

QString PromotionCodes::rangeLine(const QString &kod, int nod, int ndo)
{
    return QStringLiteral("Numer od ") + kod + atLeastFourDigits(nod) + QStringLiteral(" do ") + kod
         + atLeastFourDigits(ndo);
}

QString PromotionCodes::storable(const QString &typed)
{
    // Because this throws before any statement, add(), change() and copy() write nothing for an
    // empty code.
    const QString code = normalised(typed);
    // The empty code is the key of the schemes without a promotion.
    if (code.isEmpty())
        throw PromotionCodeError(QStringLiteral("Kod promocyjny jest pusty po usunięciu odstępów i znaków "
                                                "% ^ . , ! # $ & * ( < > @. Pusty kod oznacza schematy "
                                                "\u201EBez promocji\u201D, więc nie można go zapisać."));
    return code;
}

QList<PromotionCodes::Row> PromotionCodes::rows()
{
    SqlQuery query = m_database.prepare(
        QStringLiteral("select idk, kod, active, numerowany, nod, ndo from PromKody order by idk"));
    query.execute();
    QList<Row> result;
    while (query.next())
        result.append({query.toInt(0), query.text(1), query.toBool(2), query.toBool(3), query.toInt(4),
                       query.toInt(5)});
    return result;
}

int PromotionCodes::insert(const QString &kod)
{
    // The returned id is narrowed to int.
    return int(m_database.insertReturningId(
        QStringLiteral("insert into PromKody (kod, active, numerowany, nod, ndo) values (:kod, 1, 0, 0, 0)"),
        {{QStringLiteral("kod"), kod}}));
}

int PromotionCodes::add(const QString &typed)
{
    return insert(storable(typed));
}

void PromotionCodes::change(int idk, const QString &typed)
{
    // A change always reactivates the code, even one that was set inactive before.
    m_database.execute(QStringLiteral("update PromKody set kod = :kod, active = 1 where idk = :idk"),
                       {{QStringLiteral("kod"), storable(typed)}, {QStringLiteral("idk"), idk}});
}

void PromotionCodes::remove(int idk)
{
    // Only the code row is deleted; scheme rows in `raty` and students' `kodprom` values holding
    // the same code are not touched here.
    m_database.execute(QStringLiteral("delete from PromKody where idk = :idk"), {{QStringLiteral("idk"), idk}});
}

void PromotionCodes::setActive(int idk, bool active)
{
    m_database.execute(QStringLiteral("update PromKody set active = :active where idk = :idk"),
                       {{QStringLiteral("active"), active}, {QStringLiteral("idk"), idk}});
}

void PromotionCodes::setNumbered(int idk, bool numerowany)
{
    m_database.execute(QStringLiteral("update PromKody set numerowany = :numerowany where idk = :idk"),
                       {{QStringLiteral("numerowany"), numerowany}, {QStringLiteral("idk"), idk}});
}

void PromotionCodes::setRange(int idk, int nod, int ndo)
{
    m_database.execute(QStringLiteral("update PromKody set nod = :nod, ndo = :ndo where idk = :idk"),
                       {{QStringLiteral("nod"), nod}, {QStringLiteral("ndo"), ndo}, {QStringLiteral("idk"), idk}});
}

int PromotionCodes::copy(const QString &currentCode, const QString &typedNewCode)
{
    // The new code is normalised before the transaction opens, so an empty new code throws without
    // starting one; `currentCode` is compared as given, not normalised.
    const QString newCode = storable(typedNewCode);
    Transaction transaction(m_database);
    const int idk = insert(newCode);
    // Every scheme row of the current code is copied column by column with only `kod` replaced,
    // read in idraty order.
    m_database.execute(
        QStringLiteral("insert into raty (idspecjalnosci, czesne, data, tytul, lcid, rodzaj, NazwaSpec, NazwaKier, "
                       "NazwaTryb, TytulFaktury, kod) "
                       "select idspecjalnosci, czesne, data, tytul, lcid, rodzaj, NazwaSpec, NazwaKier, NazwaTryb, "
                       "TytulFaktury, :nowy from raty where kod = :k order by idraty"),
        {{QStringLiteral("nowy"), newCode}, {QStringLiteral("k"), currentCode}});
    // Commit is reached only when both the code row and the row copies were written.
    transaction.commit();
    return idk;
}
