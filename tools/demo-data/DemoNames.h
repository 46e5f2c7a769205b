#pragma once

#include "DemoRandom.h"

#include <QString>

// Polish names, streets and towns for people and companies of the demo data.
struct DemoPerson
{
    QString firstName;
    QString secondName;
    QString surname;
    bool woman = false;
};

struct DemoAddress
{
    QString street;
    QString postalCode;
    QString town;
    QString province;
};

namespace DemoNames {

DemoPerson person(DemoRandom &random);
DemoAddress address(DemoRandom &random);
QString companyName(DemoRandom &random);
// A lower-case ASCII address for e-mail: "żaneta.łęcka" → "zaneta.lecka".
QString mailLocalPart(const DemoPerson &person);

} // namespace DemoNames
