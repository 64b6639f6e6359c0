/*
 * Stores capture area names, fills the editor copy before opening the editor, and applies one
 * area's live state. Each handler checks the area number against 1..CaptureAreaCount before it
 * writes anything.
 */
#include "client/incoming/CaptureAreaMessages.h"

#include "client/editors/content/frmGuildCaptureArea.h"
#include "client/records/ContentRecords.h"
#include "client/ui/guild/frmGCAList.h"

namespace velmora {

void HandleCaptureAreaName(const IncomingFields& f)
{
    const std::int32_t area = f.index(1, 1, CaptureAreaCount);
    CaptureAreas[area].Name = f.text(2);
}

void HandleCaptureAreaEdit(const IncomingFields& f)
{
    const std::int32_t area = f.index(1, 1, CaptureAreaCount); // the editor's Ok writes CaptureAreas(area)
    CaptureAreaEdit.Name = f.text(2);
    platform::forms::get<frmGuildCaptureArea>().setCaption(
        QStringLiteral("Guild Capture Area Editor (Area #%1)").arg(area));
    OpenCaptureAreaEditor(static_cast<std::int16_t>(area));
}

void HandleCaptureAreaState(const IncomingFields& f)
{
    const std::int32_t area = f.index(1, 1, CaptureAreaCount);
    // The record is copied, filled and assigned back, so the stored area changes only after all
    // seven state fields have been read.
    CaptureAreaRecord r = CaptureAreas[area];
    r.OwnerGuild = f.strictInt16(2);
    r.CapturingGuild = f.strictInt16(3);
    r.TakenPercent = f.strictByte(4);
    r.RecordGuild = f.strictInt16(5);
    r.RecordTime = f.strictInt32(6);
    r.HeldTime = f.strictInt32(7);
    r.RecordMark = f.strictByte(8);
    CaptureAreas[area] = std::move(r);
    // The capture area list is refreshed only while it is open; otherwise the stored state waits
    // for the list to show it.
    if (CaptureAreaListShown())
        platform::forms::get<frmGCAList>().UpdateArea(static_cast<std::int16_t>(area));
}

} // namespace velmora
