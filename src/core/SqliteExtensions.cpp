/*
 * Gives the embedded SQLite engine the functions, LIKE operator and NOCASE collation that
 * translated statements rely on. Each function reads its arguments through utf8Of or textOf, turns
 * a NULL argument into a NULL result and writes text results through resultText, which has SQLite
 * copy the bytes (SQLITE_TRANSIENT) so the temporary QByteArray may go away on return. LIKE turns
 * its pattern into a list of PatternItem, keeps that list as auxiliary data on the pattern
 * argument, and matches it against case-folded text, with a faster path for pure ASCII. registerOn
 * has to run on a connection before any statement using these names is prepared there, and it
 * throws on the first registration the engine refuses.
 */
#include "core/SqliteExtensions.h"

#include <QCollator>
#include <QDateTime>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// True as soon as one of the argc arguments is NULL; the callers then answer NULL, the SQL rule
// for these functions.
bool anyNull(int argc, sqlite3_value **argv)
{
    for (int i = 0; i < argc; ++i) {
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL)
            return true;
    }
    return false;
}

// The value as UTF-8 text: the text first, then its size, the order SQLite
// asks for, since asking for the text may convert the value.
std::string_view utf8Of(sqlite3_value *value)
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(value));
    // A NULL value yields a null pointer with size 0, so callers test for NULL first when NULL
    // must give NULL.
    return {text, size_t(sqlite3_value_bytes(value))};
}

QString textOf(sqlite3_value *value)
{
    const std::string_view text = utf8Of(value);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

void resultText(sqlite3_context *context, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // The size is passed in bytes, so text holding a NUL character is not cut short.
    sqlite3_result_text(context, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void resultError(sqlite3_context *context, const QString &message)
{
    const QByteArray utf8 = message.toUtf8();
    sqlite3_result_error(context, utf8.constData(), int(utf8.size()));
}

// The day of a stored date: "yyyy-MM-dd", optionally followed by a blank or
// "T" and the time.
QDate dateOf(const QString &text)
{
    // Only the first ten characters are parsed, so the eleventh is checked here. A longer text
    // whose eleventh character is a blank or "T" gives its day. Any other eleventh character makes
    // the text no date rather than being ignored.
    if (text.size() > 10 && text.at(10) != u' ' && text.at(10) != u'T')
        return QDate();
    return QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
}

// Runs `body` on the day of the first argument; NULL gives NULL and a text
// that is no date is an error, as on the server.
template <typename Body>
void onDate(sqlite3_context *context, sqlite3_value **argv, const char *function, Body body)
{
    // Checked before reading text, because a NULL read as text would become an empty string and be
    // reported as an error.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const QString text = textOf(argv[0]);
    const QDate day = dateOf(text);
    if (!day.isValid()) {
        resultError(context, QStringLiteral("%1(): not a date: '%2'").arg(QLatin1String(function), text));
        return;
    }
    body(day);
}

void getdate(sqlite3_context *context, int, sqlite3_value **)
{
    // Local time, in the same text form the stored dates use, so comparing it with a column orders
    // correctly.
    resultText(context, QDateTime::currentDateTime().toString(SqliteExtensions::dateTimeFormat));
}

void year(sqlite3_context *context, int, sqlite3_value **argv)
{
    onDate(context, argv, "year", [context](QDate day) { sqlite3_result_int(context, day.year()); });
}

void month(sqlite3_context *context, int, sqlite3_value **argv)
{
    onDate(context, argv, "month", [context](QDate day) { sqlite3_result_int(context, day.month()); });
}

void day(sqlite3_context *context, int, sqlite3_value **argv)
{
    onDate(context, argv, "day", [context](QDate day) { sqlite3_result_int(context, day.day()); });
}

void convertDate(sqlite3_context *context, int, sqlite3_value **argv)
{
    onDate(context, argv, "convert", [context](QDate day) {
        // startOfDay gives midnight of that day in local time, written with the milliseconds at
        // zero in dateTimeFormat.
        resultText(context, day.startOfDay().toString(SqliteExtensions::dateTimeFormat));
    });
}

void len(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    if (anyNull(argc, argv)) {
        sqlite3_result_null(context);
        return;
    }
    const QString text = textOf(argv[0]);
    // QString::size counts UTF-16 code units. Only trailing blanks are dropped: "ab  " gives 2,
    // and leading blanks still count.
    qsizetype length = text.size();
    while (length > 0 && text.at(length - 1) == u' ')
        --length;
    sqlite3_result_int64(context, length);
}

void upper(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    if (anyNull(argc, argv))
        sqlite3_result_null(context);
    else
        resultText(context, textOf(argv[0]).toUpper());
}

void lower(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    if (anyNull(argc, argv))
        sqlite3_result_null(context);
    else
        resultText(context, textOf(argv[0]).toLower());
}

// One position of a LIKE pattern: a character (case-folded), "_" or "%".
struct PatternItem
{
    // A character that followed the escape character is stored as Kind::Character even when it is
    // "%" or "_", so it matches only itself.
    enum class Kind { Character, AnyOne, AnyRun } kind;
    char32_t character;
};

// A LIKE pattern made ready for matching. SQLite keeps it with the pattern
// argument for as long as that argument stays the same, so a constant
// pattern is read once per statement, not once per row.
struct CompiledPattern
{
    // The escape the pattern was compiled with; like() recompiles when a row brings a different
    // one, because the cache is tied only to the pattern argument.
    std::optional<char32_t> escape;
    std::vector<PatternItem> items;
    QString error; // why the pattern cannot be used
};

// When an error is found the loop stops, and the items read so far are kept but never used, since
// like() checks error first.
CompiledPattern compile(const QString &text, std::optional<char32_t> escape)
{
    CompiledPattern compiled{escape, {}, {}};
    const QList<uint> characters = text.toUcs4();
    compiled.items.reserve(characters.size());
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const char32_t c = characters[i];
        if (escape && c == *escape) {
            if (++i == characters.size()) {
                compiled.error = QStringLiteral("LIKE pattern ends with its escape character");
                break;
            }
            // Pattern characters are case-folded once here, and the text is folded as it is read,
            // so the match ignores case by comparing folded forms.
            compiled.items.push_back({PatternItem::Kind::Character, QChar::toCaseFolded(characters[i])});
        } else if (c == U'%') {
            compiled.items.push_back({PatternItem::Kind::AnyRun, 0});
        } else if (c == U'_') {
            compiled.items.push_back({PatternItem::Kind::AnyOne, 0});
        } else {
            compiled.items.push_back({PatternItem::Kind::Character, QChar::toCaseFolded(c)});
        }
    }
    return compiled;
}

// Plain ASCII text, by far the most common, case-folded as it is read.
struct FoldedAscii
{
    std::string_view bytes;

    size_t size() const { return bytes.size(); }
    char32_t operator[](size_t i) const
    {
        const unsigned char c = bytes[i];
        // Only A to Z need folding in ASCII, and since likeMatches takes this path only for
        // all-ASCII text, the result agrees with full case folding.
        return c >= 'A' && c <= 'Z' ? char32_t(c + ('a' - 'A')) : char32_t(c);
    }
};

bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

void foldUnicode(std::string_view text, std::u32string &folded)
{
    folded.clear();
    for (const uint character : QString::fromUtf8(text.data(), qsizetype(text.size())).toUcs4())
        folded.push_back(QChar::toCaseFolded(character));
}

// `text` is a std::u32string or FoldedAscii: case-folded characters.
template<typename Text>
bool likeMatches(const std::vector<PatternItem> &pattern, const Text &text)
{
    // A greedy match that remembers only the latest "%". On a mismatch it retries the rest of the
    // pattern one text position further past that "%". Trace of "%ab" on "aab": the "%" starts at
    // 0 and "a" matches at 0, then "b" fails against "a". The rest is retried from 1, where "a"
    // and "b" match, giving true.
    constexpr size_t none = size_t(-1);
    size_t p = 0;
    size_t t = 0;
    size_t lastRun = none; // the latest "%" and the text position it was tried at
    size_t runText = 0;
    // What follows a "%" is tried from `t` on; when that is a character, only
    // where the character is.
    const auto tryAfterRun = [&] {
        if (p < pattern.size() && pattern[p].kind == PatternItem::Kind::Character) {
            while (t < text.size() && text[t] != pattern[p].character)
                ++t;
        }
        // When the character is absent, t reaches the end of the text, so the main loop stops and
        // the character left in the pattern makes the result false.
        runText = t;
    };
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p].kind == PatternItem::Kind::AnyRun) {
            lastRun = p++;
            tryAfterRun();
        } else if (p < pattern.size()
                   && (pattern[p].kind == PatternItem::Kind::AnyOne || pattern[p].character == text[t])) {
            ++p;
            ++t;
        } else if (lastRun != none) {
            // Go back to just after the latest "%" and let it swallow one more character than the
            // last try did.
            p = lastRun + 1;
            t = runText + 1;
            tryAfterRun();
        } else {
            return false;
        }
    }
    // Once the text is used up, only trailing "%" items may remain: "ab%" matches "ab", but "ab_"
    // does not.
    while (p < pattern.size() && pattern[p].kind == PatternItem::Kind::AnyRun)
        ++p;
    return p == pattern.size();
}

bool likeMatches(const std::vector<PatternItem> &pattern, sqlite3_value *value)
{
    const std::string_view text = utf8Of(value);
    if (isAscii(text))
        return likeMatches(pattern, FoldedAscii{text});
    // One buffer per thread, reused from row to row so non-ASCII text does not allocate on every
    // call.
    thread_local std::u32string folded;
    foldUnicode(text, folded);
    return likeMatches(pattern, folded);
}

void like(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    if (anyNull(argc, argv)) {
        sqlite3_result_null(context);
        return;
    }
    std::optional<char32_t> escape;
    if (argc == 3) {
        // SQLite passes the pattern as argument 0 and the text as argument 1; the ESCAPE clause,
        // when present, is argument 2.
        const QList<uint> escapeText = textOf(argv[2]).toUcs4();
        if (escapeText.size() != 1) {
            sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = escapeText.first();
    }
    const auto *compiled = static_cast<const CompiledPattern *>(sqlite3_get_auxdata(context, 0));
    std::unique_ptr<CompiledPattern> fresh;
    // The cached pattern is reused only if it was compiled with the same escape; otherwise a new
    // one is compiled and used for this row.
    if (!compiled || compiled->escape != escape) {
        fresh = std::make_unique<CompiledPattern>(compile(textOf(argv[0]), escape));
        compiled = fresh.get();
    }
    if (compiled->error.isEmpty()) {
        sqlite3_result_int(context, likeMatches(compiled->items, argv[1]) ? 1 : 0);
    } else {
        resultError(context, compiled->error);
    }
    // Handed over only after its last use, because SQLite may run the destructor during
    // sqlite3_set_auxdata itself. After this call SQLite owns the object and deletes it when the
    // argument changes or the statement ends.
    if (fresh)
        sqlite3_set_auxdata(context, 0, fresh.release(), [](void *data) { delete static_cast<CompiledPattern *>(data); });
}

int compareNoCase(void *, int leftSize, const void *left, int rightSize, const void *right)
{
    // Each thread builds its own collator once, on its first comparison. QCollator returns
    // negative, zero or positive, which is the contract a collation callback has.
    thread_local const QCollator collator = [] {
        QCollator polish(QLocale(QLocale::Polish, QLocale::Poland));
        polish.setCaseSensitivity(Qt::CaseInsensitive);
        return polish;
    }();
    return collator.compare(QString::fromUtf8(static_cast<const char *>(left), leftSize),
                            QString::fromUtf8(static_cast<const char *>(right), rightSize));
}

void check(sqlite3 *db, int rc, const char *what)
{
    // The message comes from sqlite3_errmsg on the same connection, so it describes the
    // registration that just failed.
    if (rc != SQLITE_OK)
        throw std::runtime_error(std::string("Cannot register ") + what + " on SQLite: " + sqlite3_errmsg(db));
}

} // namespace

// The deterministic flag lets SQLite treat a call with constant arguments as a constant within a
// statement. like is registered for both two and three arguments, so it replaces the built-in LIKE
// with and without ESCAPE. The NOCASE registration replaces the built-in collation of that name.
// Turning off DQS for both data and schema statements makes an unknown double-quoted name an error
// instead of a string literal.
void SqliteExtensions::registerOn(sqlite3 *db)
{
    using Function = void (*)(sqlite3_context *, int, sqlite3_value **);
    struct Registration
    {
        const char *name;
        int arguments;
        Function function;
    };
    constexpr int deterministic = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    const Registration functions[] = {
        {"year", 1, year},   {"month", 1, month}, {"day", 1, day},     {"convert_date", 1, convertDate},
        {"len", 1, len},     {"upper", 1, upper}, {"lower", 1, lower}, {"like", 2, like},
        {"like", 3, like},
    };
    for (const Registration &f : functions)
        check(db, sqlite3_create_function_v2(db, f.name, f.arguments, deterministic, nullptr, f.function, nullptr,
                                             nullptr, nullptr),
              f.name);
    // The time changes between statements, so the engine must not treat it as a constant.
    check(db, sqlite3_create_function_v2(db, "getdate", 0, SQLITE_UTF8, nullptr, getdate, nullptr, nullptr, nullptr),
          "getdate");
    check(db, sqlite3_create_collation_v2(db, "NOCASE", SQLITE_UTF8, nullptr, compareNoCase, nullptr), "NOCASE");
    check(db, sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr), "DQS_DML");
    check(db, sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr), "DQS_DDL");
}

// Qt's SQLite driver exposes its handle as a QVariant whose type name is "sqlite3*". Any other
// driver gives another type name or an invalid variant, and then nothing is registered.
bool SqliteExtensions::registerOn(const QSqlDatabase &db)
{
    if (!db.isOpen() || !db.driver())
        return false;
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return false;
    // The variant stores the pointer itself, so constData points at a sqlite3* and is read through
    // one more indirection.
    sqlite3 *raw = *static_cast<sqlite3 *const *>(handle.constData());
    if (!raw)
        return false;
    registerOn(raw);
    return true;
}
