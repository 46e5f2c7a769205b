#pragma once

#include "core/Money.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>

// What the demo generator has written so far and the later steps build on.

struct DemoInstalment
{
    Money amount;
    QDate due;
    QString title;
};

// Instalment grids of a scheme: 0 monthly, 1 per semester, 2 yearly, 3 six instalments.
using DemoSchemes = std::array<QList<DemoInstalment>, 4>;

struct DemoSpecialisation
{
    int id = 0;
    int planId = 0;
    int modeId = 0;
    int fieldId = 0;
    QString name;
    QString fieldName;
    QString modeName;
    int semesters = 2;
    int lcid = 1045;
    QDate start;
    DemoSchemes schemes;      // the default scheme
    DemoSchemes promoSchemes; // the scheme of the promotion code, empty when it has none
};

struct DemoCatalogue
{
    QList<DemoSpecialisation> specialisations;
    QList<int> payerIds;
    QList<int> trancheIds;
    QString promotionCode;
};

struct DemoStudent
{
    int id = 0;
    int status = 0;
    int paymentScheme = 0; // studenci.RodzajPlatnosci
    bool promotion = false;
    int payerId = 0;
    bool needsInvoice = false;
    const DemoSpecialisation *specialisation = nullptr;
    QDate leftOn; // resignation or striking off; invalid when the student stayed
};

// A payment waiting for its document number, which is given in date order
// once every payment is known.
struct DemoPayment
{
    int id = 0;
    int studentId = 0;
    QString title;
    QDate paidOn;
    Money amount;
    QString method;
    int payerId = 0;
    int trancheId = 0;
    int lcid = 1045;
    bool needsInvoice = false;
    bool interestNote = false;
};
