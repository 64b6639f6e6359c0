/*
 * Builds the staff NPC viewer and fills its list on request. cmdShow_Click walks NPC numbers from
 * 1 to NpcCount, formats each named NPC with NpcViewerLine and replaces the list's contents.
 * ShowNpcViewer opens the one shared window modeless over the game window.
 */
#include "client/admin/frmNPCViewer.h"

#include "client/admin/StaffWindows.h"
#include "client/records/ContentRecords.h"
#include "client/ui/game/frmMainVelmora.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/UiFonts.h"

namespace velmora {

namespace build = platform::build;

QString NpcViewerLine(std::int32_t n)
{
    // n indexes Npcs directly, so callers pass a number in 1..NpcCount, as cmdShow_Click does.
    const NpcRecord& npc = Npcs[n];
    const QString gap = QStringLiteral("\t\t");
    return QString::number(n) + QStringLiteral(": [") + platform::toUnicode(npc.Name.trimmed()) + QStringLiteral("]") +
           gap + QString::number(npc.Str) + gap + QString::number(npc.Def) + gap + platform::toUnicode(npc.StartHP) +
           gap + platform::toUnicode(npc.ExpGiven);
}

frmNPCViewer::frmNPCViewer()
{
    build::window(this, "frmNPCViewer", "Velmora (NPC Viewer)", 7200, 5520, platform::designFont("Arial", 11));
    lstNPC = build::listBox(this, "lstNPC", {120, 120, 6960, 4620});
    cmdShow = build::button(this, "cmdShow", "Show", {120, 4920, 6960, 405});
    cmdShow->onClick = [this] { cmdShow_Click(); };
}

void frmNPCViewer::cmdShow_Click()
{
    QStringList lines;
    // Numbering starts at 1, and an NPC whose name trims to empty gets no line.
    for (std::int32_t n = 1; n <= NpcCount; ++n)
        if (!Npcs[n].Name.trimmed().empty())
            lines << NpcViewerLine(n);
    // The list is cleared before the lines are added, so each click replaces the list instead of
    // appending a second copy.
    lstNPC->Clear();
    lstNPC->AddItems(lines);
}

void ShowNpcViewer()
{
    platform::forms::get<frmNPCViewer>().showModeless(&platform::forms::get<frmMainVelmora>());
}

} // namespace velmora
