#pragma once
// Fonts of the windows, pinned so that a caption shows the same pixels on every machine: the system's font
// configuration never chooses them.
//
// - The bitmap fonts are the glyph tables compiled into the program (the same X11 fixed fonts as the game
//   text), handed to Qt as application fonts of their own family names, so no installed font can stand in.
// - The outline fonts the windows' design names ("Arial", "Arial Narrow", "Verdana") are metric-compatible
//   font files that the build copies into the program folder's "fonts" folder (Liberation Sans, Liberation
//   Sans Narrow, DejaVu Sans). They are drawn without hinting and without sub-pixel colour, which leaves the
//   fewest settings to the machine. When a file is missing, the caption font stands in.
#include <QFont>
#include <string_view>

namespace velmora::platform {

enum class BitmapUiFont {
    Caption, // misc-fixed 6x13: 6 pixels a character, 13 high
    Title,   // misc-fixed 8x13: 8 pixels a character, 13 high
};

// The bitmap font at its only size. Every character advances the same width.
QFont bitmapUiFont(BitmapUiFont which);

// A font the design names, at `pixelSize`. Names other than the three above give the caption font.
QFont designFont(std::string_view name, int pixelSize);

// The family a design name maps to, and the file below the program folder that holds it ("" when the name
// is not one of the three).
struct DesignFontFile {
    std::string_view designName;
    std::string_view family;
    std::string_view file; // below the program folder
};
const DesignFontFile* designFontFile(std::string_view name);

} // namespace velmora::platform
