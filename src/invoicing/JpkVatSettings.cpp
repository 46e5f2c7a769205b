/*
 * Reads the taxpayer's values for the JPK_VAT file from the "JPK" settings group and checks them.
 * read() normalises white space, and in the NIP also removes dashes and blanks. refusal() checks
 * the values in a fixed order and returns the first problem it finds.
 */
#include "invoicing/JpkVatSettings.h"

#include "core/SettingsStore.h"
#include "core/SettingsText.h"

#include <QRegularExpression>
#include <QSettings>
#include <QStringList>

namespace {

// What the schema's types of the taxpayer accept: etd:TNrNIP, tns:TAdresEmail
// (5 to 50 characters) and tokens of 1 to 240 characters.
const QRegularExpression nipPattern(QStringLiteral("^[1-9]((\\d[1-9])|([1-9]\\d))\\d{7}$"));
const QRegularExpression emailPattern(QStringLiteral("^([a-zA-Z0-9_\\-\\.]+)@([a-zA-Z0-9_\\-\\.]+)\\.([a-zA-Z]{2,5})$"));
constexpr qsizetype longestEmail = 50;
constexpr qsizetype longestName = 240;

} // namespace

QString JpkVatSettings::refusal() const
{
    // All missing values are named in one message before any format is checked.
    QStringList missing;
    if (nip.isEmpty())
        missing.append(QStringLiteral("JPK/NIP"));
    if (fullName.isEmpty())
        missing.append(QStringLiteral("JPK/PelnaNazwa"));
    if (systemName.isEmpty())
        missing.append(QStringLiteral("JPK/NazwaSystemu"));
    if (!missing.isEmpty())
        return QStringLiteral("Brak danych podatnika do pliku JPK w ustawieniach programu (%1).")
            .arg(missing.join(QStringLiteral(", ")));
    // The pattern takes ten digits whose first is not 0 and whose second and third are not both 0.
    if (!nipPattern.match(nip).hasMatch())
        return QStringLiteral("NIP podatnika w ustawieniach programu (JPK/NIP) nie jest poprawnym numerem NIP: „%1”.")
            .arg(nip);
    // An empty e-mail is accepted; a present one must fit the pattern and be at most 50
    // characters.
    if (!email.isEmpty() && (email.size() > longestEmail || !emailPattern.match(email).hasMatch()))
        return QStringLiteral("Adres e-mail podatnika w ustawieniach programu (JPK/Email) nie jest poprawny: „%1”.")
            .arg(email);
    for (const auto &[key, text] : {std::pair(QStringLiteral("JPK/PelnaNazwa"), fullName),
                                    std::pair(QStringLiteral("JPK/NazwaSystemu"), systemName)}) {
        if (text.size() > longestName)
            return QStringLiteral("Tekst ustawienia %1 może mieć najwyżej %2 znaków.").arg(key).arg(longestName);
    }
    return {};
}

JpkVatSettings JpkVatSettings::read(const QSettings &store)
{
    const auto text = [&store](const char *key) {
        // simplified() trims the value and collapses inner runs of white space to single blanks.
        return SettingsText::read(store, QStringLiteral("JPK/") + QLatin1String(key), QString()).simplified();
    };
    JpkVatSettings settings;
    // "123 456 78 90" is read as "1234567890".
    settings.nip = text("NIP").remove(QRegularExpression(QStringLiteral("[-\\s]")));
    settings.fullName = text("PelnaNazwa");
    settings.email = text("Email");
    settings.systemName = text("NazwaSystemu");
    return settings;
}

JpkVatSettings JpkVatSettings::read()
{
    return read(*SettingsStore::open());
}
