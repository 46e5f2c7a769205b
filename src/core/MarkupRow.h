#pragma once

#include <QList>
#include <QString>

#include <cstdint>

// One run of a list row's simple mark-up: text in one colour, bold or not.
// Colours are 0x00BBGGRR values, as the office's colour settings store them.
struct MarkupRun
{
    QString text;
    std::uint32_t colour = 0x000000;
    bool bold = false;

    bool operator==(const MarkupRun &) const = default;
};

// A row of a coloured list: its runs on a background, and the id of the row
// it stands for (a payment, a charge).
struct MarkupRow
{
    QList<MarkupRun> runs;
    std::uint32_t background = 0xFFFFFF;
    int id = 0;

    QString plainText() const
    {
        QString text;
        for (const MarkupRun &run : runs)
            text += run.text;
        return text;
    }
};
