#pragma once

#include <QString>

// Rewrites a statement written in SQL Server's dialect into one the embedded
// engine (SQLite with the functions of SqliteExtensions) runs with the same
// meaning:
//   select top n ...              -> select ... limit n (also in sub-selects)
//   with (nolock)                 -> dropped
//   [name]                        -> "name"
//   N'text'                       -> 'text'
//   isnull(a, b)                  -> ifnull(a, b)
//   @@IDENTITY, SCOPE_IDENTITY()  -> last_insert_rowid()
//   IDENT_CURRENT(x)              -> the last key handed out for table x
//                                    (the table must be AUTOINCREMENT)
//   convert(date, x)              -> convert_date(x)
//   'text' + x, x + 'text'        -> ||  (a + next to a string literal joins text)
//   alter table T alter column .. -> nothing: the result is empty and the
//                                    caller skips the statement (SQLite
//                                    columns carry no length)
// String literals, quoted names, comments and :name placeholders are left as
// they are. Constructs with no faithful rewrite (select ... into, update ...
// from, top ... percent, other table hints, convert to other types or with a
// style, T-SQL variables, batches of several statements, ...) throw
// SqlTranslationError instead of running with another meaning. Translations
// are cached; the function may be called from any thread.
class TsqlTranslator
{
public:
    static QString toSqlite(const QString &tsql);

private:
    static QString translate(const QString &tsql);
};
