/*
 * Formats money for a Windows locale id from a table of currency styles built once per run from Qt
 * locales. Each style records the prefix, suffix, decimals, group separator and decimal point,
 * found by letting QLocale format the probes +1 and -1. CurrFormatFromLCID gets the style through
 * styleFor, which falls back to 1045 and logs each unknown id once. It then joins the digit groups
 * from Money::figures with those pieces, so Qt formats only the probes, never the amount itself.
 */
#include "core/CurrencyFormat.h"

#include "core/FileLog.h"

#include <QHash>
#include <QMutex>
#include <QSet>

#include <exception>

namespace {

// One row of the lookup table: a Windows locale id and the Qt language and territory it maps to.
struct KnownLocale
{
    int lcid;
    QLocale::Language language;
    QLocale::Territory territory;
};

// The locales a bursar meets: the neighbours, the European Union and the largest
// currencies of the world. Only locales written with Latin digits grouped by threes.
constexpr KnownLocale knownLocales[] = {
    {1045, QLocale::Polish, QLocale::Poland},
    {1033, QLocale::English, QLocale::UnitedStates},
    {2057, QLocale::English, QLocale::UnitedKingdom},
    {1031, QLocale::German, QLocale::Germany},
    {3079, QLocale::German, QLocale::Austria},
    {2055, QLocale::German, QLocale::Switzerland},
    {1036, QLocale::French, QLocale::France},
    {4108, QLocale::French, QLocale::Switzerland},
    {1040, QLocale::Italian, QLocale::Italy},
    {1043, QLocale::Dutch, QLocale::Netherlands},
    {1034, QLocale::Spanish, QLocale::Spain},
    {3082, QLocale::Spanish, QLocale::Spain},
    {2070, QLocale::Portuguese, QLocale::Portugal},
    {1049, QLocale::Russian, QLocale::Russia},
    {1058, QLocale::Ukrainian, QLocale::Ukraine},
    {1059, QLocale::Belarusian, QLocale::Belarus},
    {1029, QLocale::Czech, QLocale::CzechRepublic},
    {1051, QLocale::Slovak, QLocale::Slovakia},
    {1038, QLocale::Hungarian, QLocale::Hungary},
    {1060, QLocale::Slovenian, QLocale::Slovenia},
    {1048, QLocale::Romanian, QLocale::Romania},
    {1026, QLocale::Bulgarian, QLocale::Bulgaria},
    {1053, QLocale::Swedish, QLocale::Sweden},
    {1030, QLocale::Danish, QLocale::Denmark},
    {1044, QLocale::NorwegianBokmal, QLocale::Norway},
    {1035, QLocale::Finnish, QLocale::Finland},
    {1061, QLocale::Estonian, QLocale::Estonia},
    {1062, QLocale::Latvian, QLocale::Latvia},
    {1063, QLocale::Lithuanian, QLocale::Lithuania},
    {1032, QLocale::Greek, QLocale::Greece},
    {1055, QLocale::Turkish, QLocale::Turkey},
    {1041, QLocale::Japanese, QLocale::Japan},
    {2052, QLocale::Chinese, QLocale::China},
};

// Everything needed to format an amount without asking Qt again: the text around the number for
// positive and negative amounts, and the separators.
struct CurrencyStyle
{
    QLocale locale;
    int decimals = 2;
    QString groupSeparator;
    QString decimalPoint;
    QString prefix;
    QString suffix;
    QString negativePrefix;
    QString negativeSuffix;
};

// Splits Qt's currency text of ±1 around the number: "1,00 zł" gives "", " zł" and 2 decimals.
void splitAroundOne(const QLocale &locale, double probe, QString &prefix, QString &suffix, int &decimals)
{
    // Finding the digit 1 in Qt's text splits it into what comes before and after the number.
    const QString text = locale.toCurrencyString(probe);
    const qsizetype one = text.indexOf(QLatin1Char('1'));
    Q_ASSERT(one >= 0);
    qsizetype end = one + 1;
    decimals = 0;
    // Decimals are the zeros that follow the decimal point; for example "$1.00" gives prefix "$",
    // an empty suffix and 2, while a text with no decimal point after the 1 gives 0.
    if (QStringView(text).mid(end).startsWith(locale.decimalPoint())) {
        end += locale.decimalPoint().size();
        while (end < text.size() && text[end] == QLatin1Char('0')) {
            ++end;
            ++decimals;
        }
    }
    prefix = text.left(one);
    suffix = text.mid(end);
}

CurrencyStyle styleOf(const QLocale &locale)
{
    CurrencyStyle style;
    style.locale = locale;
    style.groupSeparator = locale.groupSeparator();
    style.decimalPoint = locale.decimalPoint();
    splitAroundOne(locale, 1.0, style.prefix, style.suffix, style.decimals);
    int negativeDecimals = 0;
    // The negative form gets its own prefix and suffix; its decimal count is dropped, because the
    // positive count is used for both forms.
    splitAroundOne(locale, -1.0, style.negativePrefix, style.negativeSuffix, negativeDecimals);
    // An accounting form such as "($1.00)" is replaced by the locale's minus sign placed before
    // the positive prefix, with the positive suffix, giving "-$1.00".
    if (style.negativePrefix.startsWith(QLatin1Char('(')) && style.negativeSuffix.endsWith(QLatin1Char(')'))) {
        style.negativePrefix = locale.negativeSign() + style.prefix;
        style.negativeSuffix = style.suffix;
    }
    return style;
}

const QHash<int, CurrencyStyle> &styles()
{
    // The table is built on first use under the language's rules for local statics, and every
    // later call shares it.
    static const QHash<int, CurrencyStyle> table = [] {
        QHash<int, CurrencyStyle> result;
        for (const KnownLocale &known : knownLocales)
            result.insert(known.lcid, styleOf(QLocale(known.language, known.territory)));
        return result;
    }();
    return table;
}

void reportUnknown(int lcid)
{
    // The mutex guards only the set of reported ids; the log is written outside the lock, so a
    // slow write does not hold up other callers.
    static QMutex mutex;
    static QSet<int> reported;
    {
        const QMutexLocker lock(&mutex);
        if (reported.contains(lcid))
            return;
        // The id is marked before the write, so a write that fails is not retried for that id.
        reported.insert(lcid);
    }
    try {
        FileLog::write(QStringLiteral("Nieznany identyfikator waluty (lcid) %1; kwoty pokazano w złotych (1045).")
                           .arg(lcid));
    } catch (const std::exception &) {
        // The amount is still shown; a log that cannot be written must not stop the display.
    }
}

const CurrencyStyle &styleFor(int lcid)
{
    // Ids below 100, such as -1 or 0, become the default without being reported as unknown.
    if (lcid < 100)
        lcid = defaultCurrencyLcid;
    const QHash<int, CurrencyStyle> &table = styles();
    auto found = table.constFind(lcid);
    if (found == table.constEnd()) {
        reportUnknown(lcid);
        // 1045 is in knownLocales, so this second lookup finds a style and the dereference below
        // is valid.
        found = table.constFind(defaultCurrencyLcid);
    }
    return *found;
}

} // namespace

QLocale LocaleFromLCID(int lcid)
{
    return styleFor(lcid).locale;
}

QString CurrFormatFromLCID(int lcid, Money amount)
{
    const CurrencyStyle &style = styleFor(lcid);
    // Money::figures rounds to the style's decimals; the sign test below uses the figures, not the
    // raw amount, to choose between the negative and positive forms.
    const Money::Figures figures = amount.figures(style.decimals);
    const QString number = figures.joined(style.groupSeparator, style.decimalPoint);
    return figures.negative ? style.negativePrefix + number + style.negativeSuffix
                            : style.prefix + number + style.suffix;
}

QString CurrFormatFromLCID(const QVariant &lcid, Money amount)
{
    bool isNumber = false;
    const int id = lcid.toInt(&isNumber);
    // Anything that does not convert to an int, NULL included, goes to 1045; a number still passes
    // through the int overload's checks.
    return CurrFormatFromLCID(isNumber ? id : defaultCurrencyLcid, amount);
}
