#pragma once
// Contact sheets of the graphics packs, for people checking the art: every picture apart on a grey ground,
// transparent pixels shown as a checker, and the number of the first picture of each row in the margin (the
// pictures themselves carry no numbers). The tile sheet has a second sheet of its families laid out as a map
// would lay them, every variant next to every other, to show the joins.
#include "assets/generator/Canvas.h"

namespace velmora::art {

// `cellWidth` x `cellHeight` pictures; the margin of row r reads r x `numbersPerRow`.
Surface contactSheet(const Surface& sheet, int cellWidth, int cellHeight, int numbersPerRow);
Surface tileFamilyJoins(const Surface& tiles);

} // namespace velmora::art
