#pragma once

#include <QColor>

#include <cstdint>

// Colours stored as Windows COLORREF values (0x00BBGGRR): the colour values of
// holiday files and of the office's colour settings.
namespace ColorRef {

inline QColor toColor(std::uint32_t value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

inline std::uint32_t fromColor(const QColor &colour)
{
    return std::uint32_t(colour.red()) | (std::uint32_t(colour.green()) << 8) | (std::uint32_t(colour.blue()) << 16);
}

} // namespace ColorRef
