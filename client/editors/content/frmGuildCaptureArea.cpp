#include "client/editors/content/frmGuildCaptureArea.h"

#include "client/editors/content/ContentEditorControls.h"
#include "client/editors/content/frmIndex.h"
#include "client/net/modEditorRequests.h"
#include "client/records/ContentRecords.h"
#include "client/records/FixedText.h"
#include "client/ui/game/frmMainVelmora.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

namespace velmora {

using namespace editorui;

namespace {

frmGuildCaptureArea& editor()
{
    return platform::forms::get<frmGuildCaptureArea>();
}

} // namespace

frmGuildCaptureArea::frmGuildCaptureArea()
{
    setObjectName(QStringLiteral("frmGuildCaptureArea"));
    setCaption(QStringLiteral("Guild Capture Area Editor"));
    setFont(platform::designFont("Arial", 11));
    setFixedSize(platform::tw(4920), platform::tw(1260));
    label(this, "lblName", QStringLiteral("Name"), 120, 135, 660);
    txtName = textBox(this, "txtName", 840, 90, 3960);
    cmdOk = button(this, "cmdOk", QStringLiteral("Ok"), 720, 660, 1440, 405);
    cmdCancel = button(this, "cmdCancel", QStringLiteral("Cancel"), 2760, 660, 1440, 405);
    cmdOk->onClick = [] { SaveCaptureAreaFromEditor(); };
    cmdCancel->onClick = [] { CloseCaptureAreaEditor(); };
}

void OpenCaptureAreaEditor(std::int16_t area)
{
    frmGuildCaptureArea& e = editor();
    e.SetEditorIndex(area);
    e.txtName->setText(platform::toUnicode(trimBlanks(CaptureAreaEdit.Name)));
    e.showModeless(&platform::forms::get<frmMainVelmora>());
}

void SaveCaptureAreaFromEditor()
{
    frmGuildCaptureArea& e = editor();
    const std::int16_t n = e.GetEditorIndex();
    CaptureAreas[n].Name = platform::fromUnicode(e.txtName->Text());
    SendSaveGuildCaptureArea(n);
    CaptureAreaEditMode = false;
    platform::unloadForm(&e);
}

void CloseCaptureAreaEditor()
{
    CaptureAreaEditMode = false;
    if (platform::forms::isLoaded<frmGuildCaptureArea>())
        platform::unloadForm(&editor());
}

} // namespace velmora
