#pragma once

#include "core/Money.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>

class Database;

// Instalment kinds of `raty.rodzaj` (NULL reads as monthly).
enum class SchemeKind { Monthly = 0, Semester = 1, Yearly = 2, SixInstalments = 3 };

// The two families of schemes: owned by one specialisation's id, or by the
// names of specialisation, field and study mode with a promotion code.
enum class SchemeFamily { NonStandard, Standard };

// The owner of a standard scheme: the names of specialisation, field and
// study mode, and the promotion code ("" is the scheme without promotion).
struct StandardOwner
{
    QString specialisation;
    QString field;
    QString mode;
    QString code;
};

// One instalment of a scheme, a row of `raty`.
struct SchemeRow
{
    int idraty = 0;
    int idspecjalnosci = 0;
    Money czesne;
    QDate data;
    QString tytul;
    int lcid = 0; // 1045 when NULL
    SchemeKind rodzaj = SchemeKind::Monthly;
    QString nazwaSpec;
    QString nazwaKier;
    QString nazwaTryb;
    QString tytulFaktury;
    QString kod;
};

using Scheme = QList<SchemeRow>;
// The schemes of one owner, by kind: 0–2 for non-standard ones, 0–3 for standard ones.
using NonStandardSchemes = std::array<Scheme, 3>;
using StandardSchemes = std::array<Scheme, 4>;

// Every scheme the tuition page shows for one specialisation.
struct SpecialisationSchemes
{
    NonStandardSchemes nonStandard;
    StandardSchemes standard;

    // The six-instalment kind has no non-standard scheme.
    bool hasNonStandardRows(SchemeKind kind) const;
    bool hasStandardRows(SchemeKind kind) const;
};

// Reads the tuition schemes of `raty`, each ordered by `data`.
//
// Non-standard schemes belong to a specialisation id. The rows of the code
// "MATURZYŚCI2025" form a scheme of their own there: they are the scheme
// while that code is chosen and are left out under every other choice.
// Standard schemes belong to a StandardOwner. Codes compare as the server
// compares text, ignoring case; a NULL code is the empty one.
class TuitionSchemes
{
public:
    static const QString separateNonStandardCode; // "MATURZYŚCI2025"

    explicit TuitionSchemes(Database &database);

    // One indexed statement each. `chosenCode` is the code chosen on the
    // page ("" for none).
    NonStandardSchemes nonStandard(int idspecjalnosci, const QString &chosenCode);
    StandardSchemes standard(const StandardOwner &owner);
    // Both families of the specialisation, with the owner's code chosen.
    SpecialisationSchemes load(int idspecjalnosci, const StandardOwner &owner);

private:

    Database &m_database;
};
