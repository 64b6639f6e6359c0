/*
 * Fills list boxes from code-page strings, and removes one line while keeping the selection on the
 * same line where it can.
 */
#include "client/ui/social/ListLines.h"

#include "platform/sys/Cp1252.h"

namespace velmora::list_lines {

void RemoveLineShifting(platform::ListBox& list, int index)
{
    if (index < 0 || index >= list.ListCount())
        return;
    int selected = list.ListIndex();
    if (selected > index)
        --selected;
    list.RemoveItem(index);
    if (selected >= 0 && selected < list.ListCount())
        list.setListIndex(selected);
}

void setLines(platform::ListBox& list, const std::vector<std::string>& texts)
{
    list.Clear();
    QStringList lines;
    for (const std::string& text : texts)
        lines.push_back(platform::toUnicode(text));
    list.AddItems(lines);
}

} // namespace velmora::list_lines
