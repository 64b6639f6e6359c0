#pragma once
// The credits text of the start window's credits panel, rebuilt from empty each time the panel opens.
#include <string_view>

namespace velmora {

// Empties the credits box and writes the version line, the headings and the names; the box then shows the top.
void BuildCreditsText();

// One black line at the end of the credits box, bold when `bold` is 1 and underlined when `underline` is 1;
// a line break goes before it unless the box is empty.
void AppendCreditsLine(std::string_view text, int bold, int underline);

} // namespace velmora
