#include "client/incoming/WarpMapMessages.h"

#include "client/editors/content/frmIndex.h"
#include "client/editors/content/frmNpcEditor.h"
#include "client/records/LoginRecords.h"
#include "client/ui/game/frmMainVelmora.h"
#include "platform/sys/Cp1252.h"

#include <QStringList>
#include <vector>

namespace velmora {

// Fills IndexWarpMaps from the "3p" pairs and shows them as "<number>: <name>" lines in the index
// list. The pairs sit at fields 2n and 2n+1, so n = 1 reads fields 2 and 3, and n = 2 reads fields
// 4 and 5.
void HandleWarpMapList(const IncomingFields& f)
{
    const std::int32_t count = f.int32(1, 0, MapCount);
    // Every pair is read before anything changes.
    std::vector<std::int16_t> numbers;
    QStringList lines;
    numbers.reserve(std::size_t(count));
    for (std::int32_t n = 1; n <= count; ++n) {
        const std::string& name = f.text(2 * std::size_t(n));
        const std::int16_t number = f.int16(2 * std::size_t(n) + 1);
        numbers.push_back(number);
        lines << QString::number(number) + QStringLiteral(": ") + platform::toUnicode(name);
    }
    for (std::int32_t n = 1; n <= count; ++n)
        IndexWarpMaps[n] = numbers[std::size_t(n - 1)];
    // The list opens over the NPC editor when it is visible, otherwise over the main window.
    platform::Form* owner = VisibleNpcEditor();
    if (!owner)
        owner = &platform::forms::get<frmMainVelmora>();
    ShowIndexLines(IndexKind::WarpMaps, lines, *owner);
}

} // namespace velmora
