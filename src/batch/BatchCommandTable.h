#pragma once

#include "batch/BatchCommand.h"

#include <QList>
#include <QString>

// The commands of orvenda-batch. A new command is a function in a file of its
// own and one row in the table (BatchCommandTable.cpp).
namespace BatchCommandTable {

const QList<BatchCommand> &commands();
// nullptr for an unknown name.
const BatchCommand *find(const QString &name);
// The usage text: the program's form and one line per command.
QString usageText();

} // namespace BatchCommandTable
