#pragma once
// Filling and thinning the lines of a list box: the who-is-online list, the ignore list, the chat room's
// players, the address book and the blocked senders.
#include "platform/ui/ItemList.h"

#include <string>
#include <vector>

namespace velmora::list_lines {

// Removes line `index` of a list (nothing when it names no line); the lines below move up, a selection on a
// moved line moves with it and a selection on the removed line passes to the line that takes its place.
void RemoveLineShifting(platform::ListBox& list, int index);
// Replaces the list's lines with these texts (code-page bytes).
void setLines(platform::ListBox& list, const std::vector<std::string>& texts);

} // namespace velmora::list_lines
