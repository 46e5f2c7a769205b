#pragma once

#include "core/Money.h"
#include "invoicing/DocxTemplate.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>
#include <stdexcept>

class Database;
class OfficePdfConverter;
class TObiekty;

// Payment demands ("wezwanie do zapłaty"): the template of a kind, in the
// program folder's "wezwania", filled with the student's values, written
// where the user chose with its PDF beside it and recorded in
// `WezwaniaStudenci`.
//
//   1 "wezwanie_do_zaplaty.docx"                  demand
//   2 "1Ostateczne_wezwanie_do_zaplaty.docx"      final demand
//   3 "wezwanie_do_zaplaty_z_rezygnacji.docx"     demand after a withdrawal
//   4 "zawiadomienie_o_zaleglosci_czesnego.docx"  notice of tuition arrears
class PaymentDemands
{
public:
    // The demand cannot be made; the text is for the user.
    class Refusal : public std::runtime_error
    {
    public:
        explicit Refusal(const QString &text)
            : std::runtime_error(text.toStdString())
        {
        }
    };

    static constexpr int firstKind = 1;
    static constexpr int lastKind = 4;
    static constexpr int finalDemandKind = 2;

    // A filled demand, not yet written.
    struct Demand
    {
        int studentId = 0;
        int kind = 0;
        // The balance demanded, without its sign.
        Money kwota;
        // The template's name with the student's album number: "wezwanie_do_zaplaty_40123.docx".
        QString proposedName;
        DocxTemplate document;
    };

    // The PDF written beside the document, or why there is none.
    struct Saved
    {
        QString pdf;        // empty when the conversion failed
        QString pdfFailure; // the converter's text for the user
    };

    // The step reached, as the window "Wezwanie" shows it (10 … 90).
    using Progress = std::function<void(int step)>;

    PaymentDemands(Database &database, const TObiekty &catalogue);

    // The template of a kind (1–4) in the program folder.
    static QString templatePath(int kind);

    // Reads the template and fills it. Throws Refusal for a missing or
    // unreadable template or an unknown student, DatabaseError.
    Demand prepare(int studentId, int kind, bool annotation, const QDate &today, const Progress &progress = {});
    // Writes the document, records the demand and then writes the PDF. A
    // document that could not be written throws DocxTemplate::Error and
    // records nothing; a failed conversion leaves the demand written and
    // recorded.
    Saved save(const Demand &demand, const QString &path, const QDateTime &now, const OfficePdfConverter &converter);

private:
    Database &m_database;
    const TObiekty &m_catalogue;
};
