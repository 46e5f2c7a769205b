/*
 * Reads a student's overdue unpaid charges together with the account data and turns them into a
 * single-column page layout. read() fills every field except seller, kierunek and specjalnosc,
 * which the caller sets before layout(). layout() builds a repeating page header, a heading band,
 * a numbered table of charges and a closing band with the balance and the payment account. Every
 * band is one sans-serif box as wide as the printable page.
 */
#include "invoicing/DebtLetter.h"

#include "accounts/AccountHeader.h"
#include "core/CurrencyFormat.h"
#include "core/Database.h"
#include "core/SqlQuery.h"

#include <stdexcept>

namespace {

// 186 = 210 mm A4 width − 2 × 12 mm. Every band box in this file uses this width.
constexpr double pageWidth = 186; // A4 less 12 mm on either side

ReportParagraph text(const QString &text, double size, bool bold = false, double spaceBefore = 0)
{
    return {text, {ReportFont::Family::Sans, size, bold}, Qt::AlignLeft, spaceBefore};
}

// Each band holds a single full-width box, and `spaceAfter` separates it from the next body
// element.
ReportBand band(QList<ReportParagraph> paragraphs, double spaceAfter)
{
    ReportBox box;
    box.width = pageWidth;
    box.paragraphs = std::move(paragraphs);
    return {{box}, spaceAfter};
}

} // namespace

DebtLetter DebtLetter::read(Database &database, int studentId, const QDate &today)
{
    DebtLetter letter;
    SqlQuery student = database.prepare(QStringLiteral("select imie, drugieimie, nazwisko, Saldo, lcid, konto, "
                                                       "[E-mail] from studenci where ID = :id"));
    student.bind(QStringLiteral("id"), studentId).execute();
    // An unknown student is an error rather than an empty letter.
    if (!student.next())
        throw std::runtime_error(QStringLiteral("Nie ma studenta o identyfikatorze %1.").arg(studentId).toStdString());
    letter.studentName = AccountHeader::fullName(student.text(0), student.text(1), student.text(2));
    letter.saldo = student.money(3);
    // The currency stays a raw QVariant, so a null `lcid` reaches CurrFormatFromLCID unchanged.
    letter.saldoLcid = student.value(4);
    letter.konto = student.text(5);
    letter.email = student.text(6).trimmed();
    student.finish();

    SqlQuery charges = database.prepare(QStringLiteral(
        "select ZaCo, DataWymagalnosci, Kwota, lcid from obciazenia where IDStudenta = :ids "
        "and DataWymagalnosci <= :d1 and Zaplacone = 0 order by DataWymagalnosci, ZaCo"));
    // The limit is midnight at the start of `today`. A charge due at that midnight counts as
    // overdue; one with a later time the same day does not.
    charges.bind(QStringLiteral("ids"), studentId).bind(QStringLiteral("d1"), today.startOfDay()).execute();
    while (charges.next())
        letter.charges.append({charges.text(0), charges.date(1), charges.money(2), charges.value(3)});
    charges.finish();
    return letter;
}

ReportLayout DebtLetter::layout() const
{
    ReportLayout layout;
    layout.title = QStringLiteral("Zadłużenie");
    // The seller band repeats on every page with a rule drawn under it.
    layout.pageHeader = band({text(seller, 9, true)}, 4);
    layout.pageHeader.ruleBelow = true;
    layout.pageNumbers = true;

    QList<ReportParagraph> heading{text(QStringLiteral("   Zadłużenie: ") + studentName, 14, true)};
    // Empty catalogue names are skipped, so without them the heading is only the name line.
    for (const QString &name : {kierunek, specjalnosc}) {
        if (!name.isEmpty())
            heading.append(text(name, 10));
    }
    layout.body.append(band(heading, 6));

    ReportTable table;
    table.columns = {{QStringLiteral("LP"), 10, Qt::AlignRight},
                     {QStringLiteral("Za co"), 0},
                     {QStringLiteral("Data wymagalności"), 34, Qt::AlignHCenter},
                     {QStringLiteral("Kwota"), 30, Qt::AlignRight}};
    table.font = {ReportFont::Family::Sans, 9};
    table.spaceAfter = 8;
    // Rows are numbered from 1 in the order read() left them.
    int number = 0;
    for (const Charge &charge : charges) {
        table.rows.append({{QString::number(++number), charge.zaCo,
                            charge.dataWymagalnosci.toString(QStringLiteral("dd.MM.yyyy")),
                            CurrFormatFromLCID(charge.lcid, charge.kwota)}});
    }
    layout.body.append(table);

    // The closing band has no space after it, because it ends the body.
    layout.body.append(band({text(QStringLiteral("Prosimy o jak najszybsze uregulowanie należności."), 10, true),
                             text(QStringLiteral("Aktualne saldo finansowe Twojego konta: ")
                                      + CurrFormatFromLCID(saldoLcid, saldo),
                                  10, false, 3),
                             text(QStringLiteral("Ważne uwagi:"), 10, true, 6),
                             text(QStringLiteral("-Obciążenia są naliczane wg daty wymagalnosci."), 9),
                             text(QStringLiteral("Indywidualny numer konta bankowego do wpłat: ") + konto, 10, true, 6)},
                            0));
    return layout;
}
