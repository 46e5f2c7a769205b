/*
 * Tests the table of invoice titles for one specialisation and field. fill adds one row for each
 * distinct charge title of that pair's schemes that has no row yet, and setInvoiceTitle changes
 * the invoice wording of a single row.
 */
#include "ChargingFixture.h"

#include "charging/InvoiceTitles.h"
#include "charging/SchemeRows.h"

namespace {

const QString hr = QStringLiteral("HR");
const QString zarzadzanie = QStringLiteral("Zarządzanie");

class InvoiceTitlesTest : public ChargingFixture
{
protected:
    // Adds a monthly scheme row of 100 with one dated title; the fourth part of the key stays
    // empty.
    void addSchemeRow(const QString &specialisation, const QString &field, const QString &mode, const QString &title)
    {
        rows.addStandard({specialisation, field, mode, QStringLiteral("")}, SchemeKind::Monthly, Money::fromWhole(100), 1045,
                         {{QDate(2025, 10, 1), title}});
    }

    QStringList listed()
    {
        QStringList result;
        for (const InvoiceTitles::Row &row : titles.list(hr, zarzadzanie))
            result.append(row.zaCo + QLatin1Char('=') + row.tytulFaktury);
        return result;
    }

    SchemeRows rows{*db};
    InvoiceTitles titles{*db};
};

TEST_F(InvoiceTitlesTest, EveryTitleOfTheSchemesGetsOneRow)
{
    // An existing row whose title differs from the scheme title "Wpisowe" only in case.
    insert(QStringLiteral("RatyZmiany"), {{QStringLiteral("ZaCo"), QStringLiteral("wpisowe")},
                                          {QStringLiteral("TytulFaktury"), QStringLiteral("Opłata wpisowa")},
                                          {QStringLiteral("NazwaSpec"), hr},
                                          {QStringLiteral("NazwaKier"), zarzadzanie}});
    addSchemeRow(hr, zarzadzanie, QStringLiteral("Stacjonarny"), QStringLiteral("Czesne rata z 10 2025"));
    addSchemeRow(hr, zarzadzanie, QStringLiteral("Niestacjonarny"), QStringLiteral("Czesne rata z 10 2025"));
    addSchemeRow(hr, zarzadzanie, QStringLiteral("Stacjonarny"), QStringLiteral("Wpisowe"));
    addSchemeRow(hr, QStringLiteral("Finanse"), QStringLiteral("Stacjonarny"), QStringLiteral("Inny kierunek"));
    addSchemeRow(QStringLiteral("Audyt"), zarzadzanie, QStringLiteral("Stacjonarny"), QStringLiteral("Inna"));

    // Only the tuition title is new. It appears under two modes but is added once, "Wpisowe"
    // matches the existing lowercase row, and titles of another field or specialisation are
    // ignored. A second fill then finds nothing to add.
    EXPECT_EQ(titles.fill(hr, zarzadzanie), 1);
    EXPECT_EQ(titles.fill(hr, zarzadzanie), 0);
    const QStringList expected{QStringLiteral("wpisowe=Opłata wpisowa"), QStringLiteral("Czesne rata z 10 2025=")};
    EXPECT_EQ(listed(), expected);
}

TEST_F(InvoiceTitlesTest, TheInvoiceWordingOfOneTitleChanges)
{
    addSchemeRow(hr, zarzadzanie, QStringLiteral("Stacjonarny"), QStringLiteral("Czesne I"));
    addSchemeRow(hr, zarzadzanie, QStringLiteral("Stacjonarny"), QStringLiteral("Czesne II"));
    titles.fill(hr, zarzadzanie);
    // Row 1 of the list is "Czesne II"; its idrz picks the row to change, and the other row keeps
    // an empty invoice title.
    titles.setInvoiceTitle(titles.list(hr, zarzadzanie).at(1).idrz, QStringLiteral("Usługa edukacyjna"));
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("Czesne I="), QStringLiteral("Czesne II=Usługa edukacyjna")}));
}

} // namespace
