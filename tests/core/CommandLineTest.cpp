/*
 * Checks how CommandLine reads switches: a switch counts only after the program's own name, with
 * exactly one leading dash or slash, in any letter case and only when it matches the whole name,
 * and each switch is reported by its own accessor.
 */
#include "core/CommandLine.h"

#include <gtest/gtest.h>

TEST(CommandLine, SwitchIsFoundAnywhereWithDashOrSlashInAnyCase)
{
    struct Case { QStringList arguments; bool saldo; };
    const Case cases[] = {
        {{"orvenda", "-Saldo"}, true},
        {{"orvenda", "/saldo"}, true},
        {{"orvenda", "-NoUpdate", "/SALDO", "x"}, true},
        {{"orvenda", "-sAlDo"}, true},
        {{"orvenda", "Saldo"}, false},
        {{"orvenda", "-Saldo2"}, false},
        {{"orvenda", "--Saldo"}, false},
        {{"-Saldo"}, false}, // the program's own name is no switch
    };
    for (const Case &c : cases)
        EXPECT_EQ(CommandLine(c.arguments).saldo(), c.saldo) << c.arguments.join(' ').toStdString();
}

TEST(CommandLine, EachSwitchHasItsOwnName)
{
    const CommandLine line({"orvenda", "/onlysave", "-ALL"});
    EXPECT_TRUE(line.onlySave());
    EXPECT_TRUE(line.all());
    EXPECT_FALSE(line.noUpdate());
    EXPECT_FALSE(line.saldo());
}
