/*
 * Edits a guild capture area's name. OpenCaptureAreaEditor stores the area number in the form and
 * shows the name from the edit copy CaptureAreaEdit. Saving writes the text into that area's own
 * record and sends it. Save and Close both clear CaptureAreaEditMode as the form goes.
 */
#include "client/editors/content/frmGuildCaptureArea.h"

#include "client/editors/content/frmIndex.h"
#include "client/net/modEditorRequests.h"
#include "client/records/ContentRecords.h"
#include "client/records/FixedText.h"
#include "client/ui/game/frmMainVelmora.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

namespace velmora {

namespace build = platform::build;

namespace {

frmGuildCaptureArea& editor()
{
    return platform::forms::get<frmGuildCaptureArea>();
}

} // namespace

frmGuildCaptureArea::frmGuildCaptureArea()
{
    build::window(this, "frmGuildCaptureArea", QStringLiteral("Guild Capture Area Editor"), 4920, 1260,
                  platform::designFont("Arial", 11));
    build::label(this, "lblName", QStringLiteral("Name"), {120, 135, 660, 255});
    txtName = build::textBox(this, "txtName", {840, 90, 3960, 285});
    cmdOk = build::button(this, "cmdOk", QStringLiteral("Ok"), {720, 660, 1440, 405});
    cmdCancel = build::button(this, "cmdCancel", QStringLiteral("Cancel"), {2760, 660, 1440, 405});
    cmdOk->onClick = [] { SaveCaptureAreaFromEditor(); };
    cmdCancel->onClick = [] { CloseCaptureAreaEditor(); };
}

void OpenCaptureAreaEditor(std::int16_t area)
{
    frmGuildCaptureArea& e = editor();
    // Set before showing, because Save reads it back to choose which record to write.
    e.SetEditorIndex(area);
    e.txtName->setText(platform::toUnicode(trimBlanks(CaptureAreaEdit.Name)));
    e.showModeless(&platform::forms::get<frmMainVelmora>());
}

void SaveCaptureAreaFromEditor()
{
    frmGuildCaptureArea& e = editor();
    const std::int16_t n = e.GetEditorIndex();
    // Converted back to the stored byte form; CaptureAreaEdit is left unchanged.
    CaptureAreas[n].Name = platform::fromUnicode(e.txtName->Text());
    SendSaveGuildCaptureArea(n);
    CaptureAreaEditMode = false;
    platform::unloadForm(&e);
}

void CloseCaptureAreaEditor()
{
    // Cleared even when the form is not loaded, so the edit mode never outlives the editor.
    CaptureAreaEditMode = false;
    if (platform::forms::isLoaded<frmGuildCaptureArea>())
        platform::unloadForm(&editor());
}

} // namespace velmora
