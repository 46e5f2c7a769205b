#pragma once

#include "core/Schema.h"

#include <QStringView>

namespace Schema {

// Reads a column list written the way the server describes a table:
// "IDW int identity, ZaCo nvarchar(250), Data datetime, csv ntext".
// A varchar or nvarchar without a length gets 255 characters. The lists are our
// own constant text, so a malformed one is a programming error and aborts.
QList<SchemaColumn> parseColumnList(QStringView text);

} // namespace Schema
