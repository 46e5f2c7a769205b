#pragma once

#include "batch/BatchArguments.h"

#include <QList>
#include <QString>

#include <functional>

class BatchSession;

// One command of orvenda-batch, as a row of the command table.
struct BatchCommand
{
    QString name;
    // The command's line of the usage text, after the program's name.
    QString usage;
    // What it does, for the usage text.
    QString description;
    QList<BatchArguments::Option> options;
    // Writes its results through the session; throws BatchFailure to refuse
    // (exit code 1). The options are already checked against `options`.
    std::function<void(BatchSession &session, const BatchArguments &arguments)> run;
    // The word it takes besides its options, as the usage text names it; empty: none.
    QString operand = {};
};
