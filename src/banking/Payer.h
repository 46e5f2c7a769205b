#pragma once

#include <QString>

// A row of `platnicy`: someone other than the student who pays for, or
// receives, a student's documents.
struct Payer
{
    int idplatnika = 0;
    QString nazwa;
    QString adres;
    QString nip;
    QString kod;
    QString miasto;

    friend bool operator==(const Payer &, const Payer &) = default;
};
