#pragma once

#include "invoicing/DemandStudent.h"
#include "invoicing/WordTextReplacement.h"

#include <QDate>
#include <QList>

// The values a payment demand's placeholders are replaced with. "Kobieta" in
// `Plec` selects the women's forms of address, anything else (empty too) the
// men's.
class DemandValues
{
public:
    DemandValues(DemandStudent student, const QDate &today);

    // "<<Dopisek>>" … "<<Adres>>": what every kind of demand carries; the
    // annotation is that of the commands without "bez dopisku".
    QList<WordTextReplacement::Value> common(bool annotation) const;
    // "<<tryb>>" … "<<allCost>>": what the final demand (kind 2) carries besides.
    QList<WordTextReplacement::Value> finalDemand() const;

    // The balance demanded: the student's balance without its sign.
    Money demanded() const;
    // The correspondence address when its street is filled, else the registered
    // one: street, then postal code and city ("ul. Polna 3, 30-001 Kraków").
    static QString address(const DemandStudent &student);
    // "2023\2024" for a start in 2023; empty without a start date.
    static QString academicYear(const QDate &start);

private:
    bool woman() const;
    // Women's or men's form.
    QString form(const QString &women, const QString &men) const;

    DemandStudent m_student;
    QDate m_today;
};
