/*
 * Holds the single table of batch commands and the lookups built on it. Each row gives a command's
 * full name, its usage line, its Polish description, the options it accepts with their kinds and
 * the function that runs it, plus an operand name for commands that take a plain word.
 * BatchProgram finds a row with find, checks the remaining words against that row's options and
 * operand, then calls run. usageText renders the same rows, so the help lists exactly the commands
 * and forms that find knows.
 */
#include "batch/BatchCommandTable.h"

#include "batch/AccountNumberCommand.h"
#include "batch/BalanceCommand.h"
#include "batch/ChargesCommand.h"
#include "batch/DemandCommand.h"
#include "batch/InvoiceCommand.h"
#include "batch/JpkCommand.h"
#include "batch/MailCommand.h"
#include "batch/NumbersCommand.h"
#include "batch/PaymentCommand.h"
#include "batch/ProFormaCommand.h"
#include "batch/StatementCommand.h"
#include "batch/WordsCommand.h"

#include <algorithm>

namespace BatchCommandTable {

using Kind = BatchArguments::Option::Kind;

// A function-local static, built on the first call and kept for the rest of the program, so the
// pointers find returns stay valid.
const QList<BatchCommand> &commands()
{
    // Row order is the order of the usage text. Two-word names are matched only after
    // BatchArguments::takeSubcommand joins the second word, so "charges generate" is found
    // although "charges" alone has no row. The option kinds decide what is checked before run: a
    // PositiveNumber value must be an integer above zero, a Flag takes no value, and a Text value
    // is passed on as text for the command to read, as ChargesCommand reads --today through
    // BatchArguments::date. Options shown as required in a usage line are not enforced by the
    // table; ChargesCommand checks --student itself. A row without an operand keeps that member
    // empty, so a plain word after such a command is refused.
    static const QList<BatchCommand> table = {
        {QStringLiteral("balance"), QStringLiteral("balance [--student ID]"),
         QStringLiteral("przelicza saldo i odsetki studenta albo wszystkich aktywnych studentów"),
         {{QStringLiteral("student"), Kind::PositiveNumber}}, BalanceCommand::run},
        {QStringLiteral("charges generate"),
         QStringLiteral("charges generate --student ID [--replace-unpaid] [--today RRRR-MM-DD]"),
         QStringLiteral("nalicza studentowi obciążenia seryjne według jego schematu czesnego"),
         {{QStringLiteral("student"), Kind::PositiveNumber},
          {QStringLiteral("replace-unpaid"), Kind::Flag},
          {QStringLiteral("today"), Kind::Text}},
         ChargesCommand::generate},
        {QStringLiteral("demand"), QStringLiteral("demand --student ID --kind 1|2|3|4 [--no-note] --out PLIK.docx"),
         QStringLiteral("zapisuje wezwanie do zapłaty studenta z szablonu rodzaju (2: ostateczne) jako dokument "
                        "Word z plikiem PDF obok i odnotowuje je; --no-note: bez dopisku o rezygnacji"),
         {{QStringLiteral("student"), Kind::PositiveNumber},
          {QStringLiteral("kind"), Kind::PositiveNumber},
          {QStringLiteral("no-note"), Kind::Flag},
          {QStringLiteral("out"), Kind::Text}},
         DemandCommand::make},
        {QStringLiteral("numbers next"),
         QStringLiteral("numbers next --kind invoice|note|credit|correction|note-correction --date RRRR-MM-DD"),
         QStringLiteral("proponuje następny numer dokumentu danego rodzaju w roku podanej daty"),
         {{QStringLiteral("kind"), Kind::Text}, {QStringLiteral("date"), Kind::Text}}, NumbersCommand::next},
        {QStringLiteral("numbers check"),
         QStringLiteral("numbers check --kind invoice|note|credit|correction|note-correction --year RRRR"),
         QStringLiteral("sprawdza spójność numerów dokumentów danego rodzaju w roku (brakujące i powtórzone)"),
         {{QStringLiteral("kind"), Kind::Text}, {QStringLiteral("year"), Kind::PositiveNumber}}, NumbersCommand::check},
        {QStringLiteral("payment add"),
         QStringLiteral("payment add --student ID --charges ID,ID,... --date RRRR-MM-DD --number N "
                        "[--kind invoice|note|credit] [--method Przelew|Gotówka|Kompensata]"),
         QStringLiteral("dodaje studentowi wpłatę z dokumentem, opłacającą podane obciążenia"),
         {{QStringLiteral("student"), Kind::PositiveNumber},
          {QStringLiteral("charges"), Kind::Text},
          {QStringLiteral("date"), Kind::Text},
          {QStringLiteral("number"), Kind::PositiveNumber},
          {QStringLiteral("kind"), Kind::Text},
          {QStringLiteral("method"), Kind::Text}},
         PaymentCommand::add},
        {QStringLiteral("payment delete"), QStringLiteral("payment delete --payment ID"),
         QStringLiteral("usuwa wpłatę z jej dokumentami; jej obciążenia wracają do nieopłaconych"),
         {{QStringLiteral("payment"), Kind::PositiveNumber}}, PaymentCommand::remove},
        {QStringLiteral("invoice pdf"),
         QStringLiteral("invoice pdf --payment ID --out PLIK [--duplicate] [--correction]"),
         QStringLiteral("zapisuje dokument wpłaty (fakturę, notę, duplikat albo korektę) jako plik PDF"),
         {{QStringLiteral("payment"), Kind::PositiveNumber},
          {QStringLiteral("out"), Kind::Text},
          {QStringLiteral("duplicate"), Kind::Flag},
          {QStringLiteral("correction"), Kind::Flag}},
         InvoiceCommand::pdf},
        {QStringLiteral("jpk"), QStringLiteral("jpk --from RRRR-MM-DD --to RRRR-MM-DD --out PLIK"),
         QStringLiteral("zapisuje plik JPK_VAT(3) ze sprzedażą okresu (faktury i ich korekty wpłat zaksięgowanych "
                        "od --from do --to), jak „Zapisz JPK”"),
         {{QStringLiteral("from"), Kind::Text}, {QStringLiteral("to"), Kind::Text}, {QStringLiteral("out"), Kind::Text}},
         JpkCommand::run},
        {QStringLiteral("mail pending"), QStringLiteral("mail pending [--student ID]"),
         QStringLiteral("wysyła mailem oczekujące faktury studenta albo wszystkich aktywnych studentów"),
         {{QStringLiteral("student"), Kind::PositiveNumber}}, MailCommand::pending},
        {QStringLiteral("proforma pdf"), QStringLiteral("proforma pdf --id ID --out PLIK"),
         QStringLiteral("zapisuje fakturę pro-forma jako plik PDF, jak ją drukuje „Drukuj”"),
         {{QStringLiteral("id"), Kind::PositiveNumber}, {QStringLiteral("out"), Kind::Text}}, ProFormaCommand::pdf},
        {QStringLiteral("statement analyse"), QStringLiteral("statement analyse PLIK [--new-format]"),
         QStringLiteral("analizuje wyciąg bankowy jak „Wczytaj”: student i obciążenia każdej wpłaty (zapisuje "
                        "wiersz rejestru wyciągów, tytuł „Czesne” i podziały obciążeń)"),
         {{QStringLiteral("new-format"), Kind::Flag}}, StatementCommand::analyse, QStringLiteral("PLIK")},
        {QStringLiteral("statement post"),
         QStringLiteral("statement post PLIK [--new-format] [--park-unassigned] [--again]"),
         QStringLiteral("wprowadza wyciąg bankowy do bazy jak „Wprowdź do bazy”: wpłaty z fakturami i notami "
                        "odsetkowymi, nieprzypisane (z --park-unassigned) do poczekalni"),
         {{QStringLiteral("new-format"), Kind::Flag},
          {QStringLiteral("park-unassigned"), Kind::Flag},
          {QStringLiteral("again"), Kind::Flag}},
         StatementCommand::post, QStringLiteral("PLIK")},
        {QStringLiteral("account-number check"), QStringLiteral("account-number check NUMER"),
         QStringLiteral("sprawdza cyfry kontrolne polskiego numeru konta i zapisuje go w blokach"),
         {}, AccountNumberCommand::check, QStringLiteral("NUMER")},
        {QStringLiteral("account-number generate"), QStringLiteral("account-number generate --student ID"),
         QStringLiteral("tworzy indywidualny numer konta do wpłat studenta, który go nie ma"),
         {{QStringLiteral("student"), Kind::PositiveNumber}}, AccountNumberCommand::generate},
        {QStringLiteral("words pl"), QStringLiteral("words pl KWOTA [--currency KOD]"),
         QStringLiteral("zapisuje kwotę słownie po polsku, jak dokumenty pod „Słownie:”"),
         {{QStringLiteral("currency"), Kind::Text}}, WordsCommand::polish, QStringLiteral("KWOTA")},
        {QStringLiteral("words en"), QStringLiteral("words en KWOTA [--currency KOD]"),
         QStringLiteral("zapisuje kwotę słownie po angielsku, jak dokumenty pod „In words:”"),
         {{QStringLiteral("currency"), Kind::Text}}, WordsCommand::english, QStringLiteral("KWOTA")},
    };
    // Returns a reference to the static table, never a copy.
    return table;
}

const BatchCommand *find(const QString &name)
{
    const QList<BatchCommand> &table = commands();
    // Compared with the whole name, so a two-word command is found only once the subcommand has
    // been joined; every row's name is distinct, so at most one matches.
    const auto found = std::find_if(table.cbegin(), table.cend(),
                                    [&name](const BatchCommand &command) { return command.name == name; });
    // The pointer addresses an element of the static table.
    return found == table.cend() ? nullptr : &*found;
}

QString usageText()
{
    // The header names the one global option the constructor reads before the command.
    QString text = QStringLiteral("Użycie: orvenda-batch [--db PLIK] POLECENIE [opcje]\n"
                                  "  --db PLIK  plik bazy wbudowanej (SQLite); bez niej baza z ustawień programu\n"
                                  "Polecenia:\n");
    // Each command takes two lines: its usage form indented by two spaces, its description by six.
    for (const BatchCommand &command : commands())
        text += QStringLiteral("  %1\n      %2\n").arg(command.usage, command.description);
    // The closing line states the output form and the three codes of BatchProgram::ExitCode.
    text += QStringLiteral("Wyniki: wiersze JSON na standardowym wyjściu. "
                           "Kod wyjścia: 0 sukces, 1 odmowa lub błąd, 2 błędne wywołanie.\n");
    return text;
}

} // namespace BatchCommandTable
