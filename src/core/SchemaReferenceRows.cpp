#include "core/Schema.h"

namespace Schema {

namespace {

// Our own constant texts; none of them holds a quote, but keep the literal sound.
QString literal(const QString &text)
{
    QString inner = text;
    inner.replace(u'\'', QStringLiteral("''"));
    return u'\'' + inner + u'\'';
}

const char *const permissionNames[] = {
    "Logowanie", "Studenci", "Wyszukaj",    "Faktury",    "Wplaty",      "Platnicy",
    "Stypendia", "Poczekalnia", "Bilans",   "Raporty",    "Czesne",      "Diagnostyka",
    "Modyfikacja", "Tylko stypendia",
};

// A student's `status` is the position of its row in `idstatusu` order.
const char *const statusNames[] = {
    "Student",   "Archiwum",   "Urlop dziekański",     "Absolwent",  "eRekrutacja",
    "Absolwent bez dyplomu",   "Zawieszony w prawach", "Rezygnacja", "Skreślenie",
};

struct Currency
{
    int lcid;
    const char *name;
};

// The Windows locale that stands for each currency; the first is the default choice.
const Currency currencies[] = {
    {1045, "PLN - złoty polski"},
    {1031, "EUR - euro"},
    {1033, "USD - dolar amerykański"},
    {2057, "GBP - funt szterling"},
    {1029, "CZK - korona czeska"},
};

} // namespace

QStringList referenceRowStatements()
{
    QStringList statements;
    statements.append(QStringLiteral("INSERT INTO \"programs\" (\"progname\") VALUES ('Orvenda')"));
    for (const char *name : permissionNames)
        statements.append(QStringLiteral("INSERT INTO \"PermissionNames\" (\"pername\") VALUES (%1)")
                              .arg(literal(QString::fromUtf8(name))));
    int position = 0;
    for (const char *name : statusNames)
        statements.append(
            QStringLiteral("INSERT INTO \"statusy\" (\"idstatusu\", \"opis\") VALUES (%1, %2)")
                .arg(position++)
                .arg(literal(QString::fromUtf8(name))));
    for (const Currency &currency : currencies)
        statements.append(QStringLiteral("INSERT INTO \"lcid\" (\"name\", \"code\") VALUES (%1, %2)")
                              .arg(literal(QString::fromUtf8(currency.name)))
                              .arg(currency.lcid));
    return statements;
}

} // namespace Schema
