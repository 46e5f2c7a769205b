/*
 * Remembers the last "Kopiuj" as either a specialisation id or the marker standardSource with the
 * owner's names, plus the code chosen then. sourceSchemes() turns that into rows of the four
 * kinds, reading them from TuitionSchemes at paste time.
 */
#include "charging/SchemeClipboard.h"

void SchemeClipboard::copyNonStandard(int idspecjalnosci, const QString &chosenCode)
{
    m_source = idspecjalnosci;
    // Names left from an earlier standard source are dropped.
    m_names = {};
    m_codeAtCopy = chosenCode;
}

void SchemeClipboard::copyStandard(const StandardOwner &owner)
{
    m_source = standardSource;
    // The code is kept apart in m_codeAtCopy, so a paste can read these names with another code.
    m_names = {owner.specialisation, owner.field, owner.mode, {}};
    m_codeAtCopy = owner.code;
}

bool SchemeClipboard::isEmpty() const
{
    // Standard rows carry the id 0, so that id never names a non-standard source.
    return m_source == 0
           || (m_source == standardSource && m_names.specialisation.isEmpty() && m_names.field.isEmpty()
               && m_names.mode.isEmpty());
}

StandardSchemes SchemeClipboard::sourceSchemes(TuitionSchemes &schemes, const QString &standardCode) const
{
    if (isEmpty())
        return {};
    if (m_source == standardSource)
        return schemes.standard({m_names.specialisation, m_names.field, m_names.mode, standardCode});
    const NonStandardSchemes nonStandard = schemes.nonStandard(m_source, m_codeAtCopy);
    // The three non-standard kinds fill the first three places; the fourth stays empty so callers
    // can index both kinds of source alike.
    return {nonStandard[0], nonStandard[1], nonStandard[2], {}};
}
