/*
 * Checks MailAddress::build on table cases: the name's words are joined with a dot and Polish
 * letters are folded to Latin, a given fragment is cut off the name first, and an empty domain
 * yields an empty address.
 */
#include "security/MailAddress.h"

#include <gtest/gtest.h>

TEST(MailAddress, BuiltFromTheDisplayName)
{
    struct Case
    {
        const char *fullName, *fragment, *domain, *address;
    };
    const Case cases[] = {
        {"Jan Kowalski", "", "uczelnia.edu.pl", "Jan.Kowalski@uczelnia.edu.pl"},
        {"ĄąĆćĘęŁłŃńÓóŚśŹźŻż Ab", "", "u.pl", "AaCcEeLlNnOoSsZzZz.Ab@u.pl"},
        {"Żaneta Ćwik, Anna", ", Anna", "u.pl", "Zaneta.Cwik@u.pl"},
        {"Jan Kowalski", "", "", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MailAddress::build(QString::fromUtf8(c.fullName), QString::fromUtf8(c.fragment),
                                     QString::fromUtf8(c.domain)),
                  QString::fromUtf8(c.address))
            << c.fullName;
}
