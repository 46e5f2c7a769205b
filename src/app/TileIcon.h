#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>

// The pictograms of the navigation commands, drawn in one colour so that
// they read on the coloured desk tiles and need no image files.
namespace TileIcon {

enum class Kind {
    Students,
    Search,
    Invoices,
    Statements,
    Payers,
    Scholarships,
    WaitingRoom,
    Balance,
    Reports,
    Tuition,
    AdditionalData,
    Service,
};

// A square pictogram of the given size in pixels.
QPixmap pixmap(Kind kind, int size, const QColor &colour);
// The pictogram for buttons: dark when enabled, grey when disabled.
QIcon icon(Kind kind);

} // namespace TileIcon
