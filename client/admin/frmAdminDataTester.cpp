/*
 * Builds a raw message tester for the highest staff level. Buttons insert the separator and
 * terminator bytes into a text area, Count shows its character total, and Send transmits the text
 * exactly as it stands. A one-millisecond timer unloads the window as soon as the own access drops
 * below level 5, and Send checks the level again. A side list plays the built-in music tracks, and
 * Stop fades the volume down one step per tick before stopping.
 */
#include "client/admin/frmAdminDataTester.h"

#include "client/admin/StaffWindows.h"
#include "client/codec/ProtocolBytes.h"
#include "client/core/modMusic.h"
#include "client/net/modClientTCP.h"
#include "client/records/PlayerRecords.h"
#include "client/ui/game/frmMainVelmora.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiFonts.h"

namespace velmora {

namespace build = platform::build;

namespace {

// Access level needed to keep the window open and to send.
constexpr int kRawSendLevel = 5;
constexpr int kFadeStepMs = 50;
constexpr int kAccessWatchMs = 1;

bool highestStaff()
{
    return GetPlayerAccess(MyIndex) >= kRawSendLevel;
}

// The wire byte is shown as the character code page 1252 gives for it.
QChar onScreen(char wireByte)
{
    return QChar(platform::cp1252ToUnicode(static_cast<unsigned char>(wireByte)));
}

} // namespace

frmAdminDataTester::frmAdminDataTester()
{
    build::window(this, "frmAdminDataTester", "Admin Data Tester", 7200, 5040, platform::designFont("Arial", 11));
    txtData = build::textArea(this, "txtData", {120, 120, 4560, 4200});
    cmdSepChar = build::button(this, "cmdSepChar", "Sep_Char", {120, 4500, 1080, 405});
    cmdEndChar = build::button(this, "cmdEndChar", "End_Char", {1260, 4500, 1080, 405});
    cmdCount = build::button(this, "cmdCount", "Count", {2400, 4500, 1080, 405});
    cmdSend = build::button(this, "cmdSend", "Send", {3540, 4500, 1140, 405});
    lstMusic = build::listBox(this, "lstMusic", {4860, 120, 2220, 3240});
    cmdPlayMusic = build::button(this, "cmdPlayMusic", "Play Music", {4860, 3480, 2220, 405});
    cmdStopMusic = build::button(this, "cmdStopMusic", "Stop Music", {4860, 3960, 2220, 405});
    cmdCLose = build::button(this, "cmdCLose", "Close", {4860, 4500, 2220, 405});
    tmrMusicFade = new platform::Timer(this, kFadeStepMs, false);
    // Checks the own access level every millisecond, so a drop closes the window on the next tick.
    tmrSec = new platform::Timer(this, kAccessWatchMs, true);
    // A hidden tester needs no watch: the first tick once it shows again closes it when the level has dropped.
    tmrSec->pauseWhileHidden(this, true);

    cmdSepChar->onClick = [this] { cmdSepChar_Click(); };
    cmdEndChar->onClick = [this] { cmdEndChar_Click(); };
    cmdCount->onClick = [this] { cmdCount_Click(); };
    cmdSend->onClick = [this] { cmdSend_Click(); };
    cmdCLose->onClick = [this] { cmdCLose_Click(); };
    cmdPlayMusic->onClick = [this] { cmdPlayMusic_Click(); };
    cmdStopMusic->onClick = [this] { cmdStopMusic_Click(); };
    tmrMusicFade->onTick = [this] { tmrMusicFade_Timer(); };
    tmrSec->onTick = [this] { tmrSec_Timer(); };
}

void frmAdminDataTester::Form_Load()
{
    // The built-in tracks by title: row r plays track r + 1.
    for (const std::string& title : MusicTitles)
        lstMusic->AddItem(platform::toUnicode(title));
}

void frmAdminDataTester::cmdSepChar_Click()
{
    txtData->appendUnchecked(onScreen(FieldSeparatorByte));
}

void frmAdminDataTester::cmdEndChar_Click()
{
    txtData->appendUnchecked(onScreen(MessageTerminatorByte));
}

void frmAdminDataTester::cmdCount_Click()
{
    // Shows the character count of the whole text, inserted separators and terminators included.
    platform::MsgBox(QString::number(txtData->Text().size()), platform::MsgButtons::OkOnly, platform::MsgIcon::None,
                     QStringLiteral("Velmora"));
}

void frmAdminDataTester::cmdSend_Click()
{
    // The level is checked again on each click, not only by the timer. A lower level closes the
    // window and sends nothing.
    if (!highestStaff()) {
        platform::unloadForm(this);
        return;
    }
    // As typed: one message, several, or part of one.
    TransmitMessage(platform::fromUnicode(txtData->Text()));
}

void frmAdminDataTester::cmdCLose_Click()
{
    platform::unloadForm(this);
}

void frmAdminDataTester::cmdPlayMusic_Click()
{
    // Playing halts any fade in progress, so leftover ticks do not fade out the new track.
    if (tmrMusicFade->Enabled())
        tmrMusicFade->setEnabled(false);
    // List rows are zero-based and tracks start at 1.
    PlayMusic(static_cast<std::uint8_t>(lstMusic->ListIndex() + 1), true);
}

void frmAdminDataTester::cmdStopMusic_Click()
{
    // Stop only starts the fade. The timer lowers the volume by one step every 50 ms and stops the
    // music at zero.
    tmrMusicFade->setEnabled(true);
}

void frmAdminDataTester::tmrMusicFade_Timer()
{
    // e.g. from fade level 3 the ticks set volumes 2, 1 and 0. The fourth tick stops the music and
    // disables the timer.
    if (MusicFadeLevel > 0) {
        --MusicFadeLevel;
        SetMusicVolume(MusicFadeLevel);
        return;
    }
    StopMusic();
    tmrMusicFade->setEnabled(false);
}

void frmAdminDataTester::tmrSec_Timer()
{
    if (!highestStaff())
        platform::unloadForm(this);
}

// Gets the tester from the form registry and shows it modeless above the game window.
void ShowAdminDataTester()
{
    platform::forms::get<frmAdminDataTester>().showModeless(&platform::forms::get<frmMainVelmora>());
}

} // namespace velmora
