/*
 * Builds the music player window and runs the two timers that playback depends on. Play starts the
 * chosen row at once when nothing plays. Otherwise it stores the row as PendingMusic and starts
 * tmrMusicFade, which lowers MusicFadeLevel one step per tick; once the level reaches half of
 * MusicVolume, it stops the track and plays the pending one. Stop starts the same fade without
 * setting PendingMusic. tmrLoop, switched on by Play, restarts a track that rests at its end and
 * copies CurrentMusic, MusicPlaying and the fade state into the status labels.
 */
#include "client/ui/game/frmMusicPlayer.h"

#include "client/core/modMusic.h"
#include "client/records/PlayerRecords.h"
#include "client/records/modFileUtils.h"
#include "client/records/modOptions.h"
#include "client/render/modSound.h"
#include "client/ui/game/frmMainVelmora.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/Twips.h"
#include "platform/ui/UiFonts.h"

#include <QLabel>
#include <tuple>

namespace velmora {

namespace {

constexpr int kClientWidthTw = 3540;
constexpr int kClientHeightTw = 5370;
// What the design's outer height counts beyond the client area: the title bar and the frame.
constexpr int kFrameHeightTw = frmMusicPlayer::kFullHeightTw - kClientHeightTw;
constexpr int kLabelHeightTw = 255;
constexpr int kStatusRowHeightTw = 240;

QString yesNo(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

frmMusicPlayer::frmMusicPlayer()
{
    setObjectName(QStringLiteral("frmMusicPlayer"));
    setCaption(QStringLiteral("Velmora Music Player"));
    // The window starts at the full height; Form_Load may shorten it once the own player is known.
    setDesignHeightTw(kFullHeightTw);
    // The small dialog font the design's label widths were made for.
    setFont(platform::designFont("Arial", 11));

    namespace build = platform::build;
    chkCustom = build::checkBox(this, "chkCustom", QStringLiteral("Choose Song"), {120, 120, 2295, 255});
    chkCustom->onClick = [this] { chkCustom_Click(); };

    lstMusic = build::listBox(this, "lstMusic", {120, 480, 3255, 2595});
    lstMusic->setEnabled(false);

    cmdPlayMusic = build::button(this, "cmdPlayMusic", QStringLiteral("Play Music"), {600, 3240, 1095, 375});
    cmdPlayMusic->setEnabled(false);
    cmdPlayMusic->onClick = [this] { cmdPlayMusic_Click(); };

    cmdStopMusic = build::button(this, "cmdStopMusic", QStringLiteral("Stop Music"), {1800, 3240, 1095, 375});
    cmdStopMusic->setEnabled(false);
    cmdStopMusic->onClick = [this] { cmdStopMusic_Click(); };

    Label5 = build::label(this, "Label5", QStringLiteral("Song Playing:"), {120, 3720, 1095, kLabelHeightTw});

    txtCurSong = build::textBox(this, "txtCurSong", {120, 3960, 3255, 390});
    txtCurSong->setReadOnly(true);

    // The status rows, 240 twips apart: a caption and its value.
    const std::tuple<QLabel**, const char*, QString, int, int, int> rows[] = {
        {&Label1, "Label1", QStringLiteral("fade timer:"), 480, 4560, 1200},
        {&lblFadeTimer, "lblFadeTimer", QStringLiteral("False"), 1680, 4560, 1455},
        {&Label2, "Label2", QStringLiteral("music playing:"), 480, 4800, 1200},
        {&lblMusicPlaying, "lblMusicPlaying", QStringLiteral("False"), 1680, 4800, 1455},
        {&Label3, "Label3", QStringLiteral("play index:"), 480, 5040, 1200},
        {&lblPlayindex, "lblPlayindex", QStringLiteral("0"), 1680, 5040, 1455},
    };
    for (const auto& [target, name, text, leftTw, topTw, widthTw] : rows)
        *target = build::label(this, name, text, {leftTw, topTw, widthTw, kStatusRowHeightTw});

    // Both timers start off. Play switches tmrLoop on; tmrMusicFade is switched on by Play over a
    // playing track or by Stop.
    tmrLoop = new platform::Timer(this, 1, false);
    tmrLoop->setObjectName(QStringLiteral("tmrLoop"));
    tmrLoop->onTick = [this] { tmrLoop_Timer(); };
    tmrMusicFade = new platform::Timer(this, 25, false);
    tmrMusicFade->setObjectName(QStringLiteral("tmrMusicFade"));
    tmrMusicFade->onTick = [this] { tmrMusicFade_Timer(); };
}

void frmMusicPlayer::setDesignHeightTw(int heightTw)
{
    // The client area is what the outer height leaves below the title bar; rows beyond it are cut off.
    designHeightTw_ = heightTw;
    setFixedSize(platform::tw(kClientWidthTw), platform::tw(heightTw - kFrameHeightTw));
}

void frmMusicPlayer::Form_Load()
{
    lstMusic->Clear();
    for (const std::string& title : MusicTitles)
        lstMusic->AddItem(platform::toUnicode(title));
    // Dropping a pending track here means a fade still running ends in a plain stop, with nothing
    // started after it.
    lstMusic->setListIndex(0);
    PendingMusic = 0;
    PendingMusicLoop = false;
    // With no own player index (MyIndex 0 or less), the height stays as it was.
    if (MyIndex > 0)
        setDesignHeightTw(GetPlayerAccess(MyIndex) == 0 ? kFullHeightTw : kShortHeightTw);
}

void frmMusicPlayer::chkCustom_Click()
{
    // Unticking hands the music back to the map's own track. The list and both buttons are usable
    // only while the box is ticked.
    const bool chosen = chkCustom->Value() == 1;
    if (!chosen)
        PlayMapMusic();
    for (QWidget* control :
         {static_cast<QWidget*>(lstMusic), static_cast<QWidget*>(cmdPlayMusic), static_cast<QWidget*>(cmdStopMusic)})
        control->setEnabled(chosen);
}

void frmMusicPlayer::cmdPlayMusic_Click()
{
    tmrLoop->setEnabled(true);
    // Rows count from 0 and tracks from 1, so the third row plays track 3.
    const int track = lstMusic->ListIndex() + 1;
    // Over a playing track, the new one waits for the fade: it is stored with looping on, and
    // tmrMusicFade_Timer starts it once the old track stops.
    if (MusicPlaying) {
        PendingMusic = static_cast<std::int16_t>(track);
        PendingMusicLoop = true;
        tmrMusicFade->setEnabled(true);
        return;
    }
    PlayMusic(static_cast<std::uint8_t>(track), true);
}

void frmMusicPlayer::cmdStopMusic_Click()
{
    tmrMusicFade->setEnabled(true);
}

void frmMusicPlayer::tmrLoop_Timer()
{
    // The end check runs only while music plays, no fade runs and the track's file exists;
    // CurrentMusic 3 gives sfx\music\music3.mp3.
    const std::string file = "sfx\\music\\music" + std::to_string(CurrentMusic) + ".mp3";
    if (MusicPlaying && !tmrMusicFade->Enabled() && ProgramFileExists(file)) {
        const auto duration = MusicGraph().duration();
        const auto position = MusicGraph().position();
        // A track rests at its end with its position exactly its duration.
        if (duration && position && *position == *duration)
            PlayMusic(static_cast<std::uint8_t>(CurrentMusic), true);
    }
    // Only tracks 1 to 9 have a title in MusicTitles; any other CurrentMusic, or no music, leaves
    // the box empty.
    const bool titled = MusicPlaying && CurrentMusic >= 1 && CurrentMusic <= 9;
    txtCurSong->setText(titled ? platform::toUnicode(MusicTitles[std::size_t(CurrentMusic - 1)]) : QString());
    lblFadeTimer->setText(yesNo(tmrMusicFade->Enabled()));
    lblMusicPlaying->setText(yesNo(MusicPlaying));
    lblPlayindex->setText(QString::number(CurrentMusic));
}

void frmMusicPlayer::tmrMusicFade_Timer()
{
    // The fade ends at half the volume. With MusicVolume 60 and MusicFadeLevel at 60, thirty ticks
    // lower the level to 30, and the next tick stops the track. A level already at or below half
    // stops on the first tick.
    if (MusicVolume / 2.0 >= MusicFadeLevel) {
        StopMusic();
        CurrentMusic = 0;
        tmrMusicFade->setEnabled(false);
        tmrLoop->setEnabled(false);
        // Resetting the level to the full volume gives the next fade its whole range.
        MusicFadeLevel = MusicVolume;
        if (PendingMusic > 0) {
            // The pending track starts only after StopMusic. Clearing PendingMusic keeps a later
            // Stop from starting it again.
            PlayMusic(static_cast<std::uint8_t>(PendingMusic), PendingMusicLoop);
            PendingMusic = 0;
        }
        return;
    }
    --MusicFadeLevel;
    SetMusicVolume(MusicFadeLevel);
}

frmMusicPlayer& MusicPlayerWindow()
{
    return platform::forms::get<frmMusicPlayer>();
}

void ShowMusicPlayer()
{
    MusicPlayerWindow().showModeless(&platform::forms::get<frmMainVelmora>());
}

} // namespace velmora
