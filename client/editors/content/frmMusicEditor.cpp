/*
 * An editor for one music area: its name, a track number from 0 to 255 with the track's title, and
 * a loop flag. OpenMusicEditor fills the form from the edit copy MusicAreaEdit and clears the
 * change marks. SaveMusicFromEditor then writes into MusicAreas at the editor index and sends the
 * record. Loop and track number keep the values shown at open unless their controls were marked
 * changed; the name is always taken from the text box. Both save and close end edit mode and
 * unload the form.
 */
#include "client/editors/content/frmMusicEditor.h"

#include "client/core/modMusic.h"
#include "client/editors/content/frmIndex.h"
#include "client/net/modEditorRequests.h"
#include "client/records/ContentRecords.h"
#include "client/records/FixedText.h"
#include "client/ui/game/frmMainVelmora.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/ChangeMarks.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

#include <algorithm>

namespace velmora {

namespace build = platform::build;
using platform::keptUnlessChanged;

namespace {

frmMusicEditor& editor()
{
    return platform::forms::get<frmMusicEditor>();
}

} // namespace

// The form and control rectangles are given in the design's coordinates. The scroll bar starts at
// 1, so a new form shows track 1's title.
frmMusicEditor::frmMusicEditor()
{
    build::window(this, "frmMusicEditor", QStringLiteral("Music Editor"), 4920, 2460,
                  platform::designFont("Arial", 11));
    build::label(this, "lblName", QStringLiteral("Name"), {120, 135, 660, 255});
    txtName = build::textBox(this, "txtName", {840, 90, 3960, 285});
    build::label(this, "lblMusicCaption", QStringLiteral("Music"), {120, 540, 660, 255});
    scrlMusic = build::scrollBar(this, "scrlMusic", {840, 540, 3120, 255}, {.min = 0, .max = 255, .value = 1});
    lblMusic = build::label(this, "lblMusic", QStringLiteral("1"), {4080, 540, 720, 255});
    lblSongName = build::label(this, "lblSongName", QString(), {120, 900, 4680, 255});
    QFont bold = lblSongName->font();
    bold.setBold(true);
    lblSongName->setFont(bold);
    chkLoop = build::checkBox(this, "chkLoop", QStringLiteral("Loop"), {120, 1305, 1440, 285});
    cmdMusicPlay = build::button(this, "cmdMusicPlay", QStringLiteral("Play"), {3480, 1260, 1320, 375});
    cmdOk = build::button(this, "cmdOk", QStringLiteral("Ok"), {720, 1860, 1440, 405});
    cmdCancel = build::button(this, "cmdCancel", QStringLiteral("Cancel"), {2760, 1860, 1440, 405});
    build::showValueIn(lblMusic, scrlMusic);
    scrlMusic->onChange = [this] { scrlMusic_Change(); };
    cmdMusicPlay->onClick = [this] { cmdMusicPlay_Click(); };
    cmdOk->onClick = [] { SaveMusicFromEditor(); };
    cmdCancel->onClick = [] { CloseMusicEditor(); };
    // Run once so that the title label matches the bar's start value.
    scrlMusic_Change();
    // Watching starts only after every start value is set.
    marks.watch(this);
}

void frmMusicEditor::scrlMusic_Change()
{
    const int n = scrlMusic->value();
    // Track n uses MusicTitles[n - 1], so track 3 reads entry 2. Track 0, or a number past the
    // known titles, shows an empty name.
    const bool titled = n >= 1 && n <= static_cast<int>(MusicTitles.size());
    lblSongName->setText(titled ? platform::toUnicode(MusicTitles[std::size_t(n - 1)]) : QString());
}

void frmMusicEditor::cmdMusicPlay_Click()
{
    // Track 0 plays nothing. The bar's maximum of 255 keeps the cast to uint8 exact.
    if (scrlMusic->value() > 0)
        PlayMusic(static_cast<std::uint8_t>(scrlMusic->value()), chkLoop->Value() == 1);
}

void OpenMusicEditor(std::int16_t area)
{
    frmMusicEditor& e = editor();
    e.SetEditorIndex(area);
    const MusicAreaRecord& r = MusicAreaEdit;
    e.txtName->setText(platform::toUnicode(trimBlanks(r.Name)));
    e.chkLoop->setValue(r.Loop != 0 ? 1 : 0);
    // The stored number is clamped to the bar's range 0..255 before it is shown.
    e.scrlMusic->setValue(std::clamp<int>(r.MusicNum, 0, 255));
    // Called directly so that the title is refreshed even when setValue leaves the bar's value
    // where it was.
    e.scrlMusic_Change();
    // Cleared after filling, so only the user's later edits count as changes when saving.
    e.marks.clear();
    e.showModeless(&platform::forms::get<frmMainVelmora>());
}

void SaveMusicFromEditor()
{
    frmMusicEditor& e = editor();
    const std::int16_t n = e.GetEditorIndex();
    const platform::ChangeMarks& m = e.marks;
    MusicAreaRecord& r = MusicAreas[n];
    const MusicAreaRecord& shown = MusicAreaEdit;
    r.Name = platform::fromUnicode(e.txtName->Text());
    // A control not marked changed keeps the opened record's value, not the control's own reading.
    r.Loop = keptUnlessChanged<std::uint8_t>(m, e.chkLoop, shown.Loop, e.chkLoop->Value());
    r.MusicNum = keptUnlessChanged<std::int16_t>(m, e.scrlMusic, shown.MusicNum, e.scrlMusic->value());
    SendSaveMusic(n);
    MusicEditMode = false;
    platform::unloadForm(&e);
}

void CloseMusicEditor()
{
    MusicEditMode = false;
    // isLoaded is checked first, so closing an editor that was never opened does not go through
    // get.
    if (platform::forms::isLoaded<frmMusicEditor>())
        platform::unloadForm(&editor());
}

} // namespace velmora
