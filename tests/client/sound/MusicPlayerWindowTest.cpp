// The music player window: its design, its height by access level, and choosing, playing and stopping a
// track as a person does it.
#include "client/records/PlayerRecords.h"
#include "platform/ui/Twips.h"
#include "tests/client/sound/SoundFixture.h"
#include "tests/support/BuiltProgram.h"
#include "tests/support/LayoutCheck.h"

#include <QLabel>
#include <QTest>

namespace velmora::test {
namespace {

using MusicPlayerWindowTest = SoundTest;

TEST_F(MusicPlayerWindowTest, ControlsStandWhereTheDesignPutsThem)
{
    auto& w = window();
    EXPECT_EQ(w.Caption(), QStringLiteral("Velmora Music Player"));
    // Sizes and places are designed in twips; platform::tw turns them into pixels.
    EXPECT_EQ(w.size(), QSize(platform::tw(3540), platform::tw(5370)));
    // One expected control: its caption, its design rectangle in twips and whether it starts
    // enabled.
    struct Place {
        QWidget* control;
        QString text;
        QRect twips;
        bool enabled;
    };
    // The list, Play and Stop start disabled; ticking "Choose Song" enables them, as a later test
    // shows.
    const std::vector<Place> places = {
        {w.chkCustom, "Choose Song", {120, 120, 2295, 255}, true},
        {w.lstMusic, "", {120, 480, 3255, 2595}, false},
        {w.cmdPlayMusic, "Play Music", {600, 3240, 1095, 375}, false},
        {w.cmdStopMusic, "Stop Music", {1800, 3240, 1095, 375}, false},
        {w.Label5, "Song Playing:", {120, 3720, 1095, 255}, true},
        {w.txtCurSong, "", {120, 3960, 3255, 390}, true},
        {w.Label1, "fade timer:", {480, 4560, 1200, 240}, true},
        {w.Label2, "music playing:", {480, 4800, 1200, 240}, true},
        {w.Label3, "play index:", {480, 5040, 1200, 240}, true},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.control->objectName().toStdString());
        // Positions in twips that are no whole pixel land on the pixel below.
        const QRect expected(platform::tw(p.twips.x()), platform::tw(p.twips.y()), platform::tw(p.twips.width()),
                             platform::tw(p.twips.height()));
        EXPECT_EQ(p.control->geometry(), expected);
        EXPECT_EQ(p.control->isEnabled(), p.enabled);
        // Text is compared only for labels and buttons; other controls are checked for place and
        // enabled state only.
        if (auto* label = qobject_cast<QLabel*>(p.control)) {
            EXPECT_EQ(label->text(), p.text);
        } else if (auto* button = qobject_cast<QAbstractButton*>(p.control)) {
            EXPECT_EQ(button->text(), p.text);
        }
    }
    // Each value label sits to the right of its caption: 480 + 1200 = 1680 twips, on the caption's
    // row at 5040.
    EXPECT_EQ(w.lblFadeTimer->x(), platform::tw(1680));
    EXPECT_EQ(w.lblPlayindex->y(), platform::tw(5040));
    // Both timers are off until a track plays; the fade ticks every 25 ms.
    EXPECT_EQ(w.tmrLoop->Interval(), 1);
    EXPECT_EQ(w.tmrMusicFade->Interval(), 25);
    EXPECT_FALSE(w.tmrLoop->Enabled());
    EXPECT_FALSE(w.tmrMusicFade->Enabled());

    ASSERT_EQ(w.lstMusic->ListCount(), 9);
    EXPECT_EQ(w.lstMusic->List(8).toStdString(), MusicTitles[8]);
    // The nine titles follow MusicTitles in order, with the first preselected.
    EXPECT_EQ(w.lstMusic->ListIndex(), 0);
}

TEST_F(MusicPlayerWindowTest, EveryCaptionFitsItsBoxInTheShippedFontAndNothingOverlaps)
{
    // Copying the shipped fonts into the test's program folder lets the window use Liberation
    // Sans, and the assertion confirms it did.
    std::filesystem::copy(builtProgramFolder() / "fonts", folder_.file("fonts"),
                          std::filesystem::copy_options::recursive);
    auto& w = window();
    ASSERT_EQ(w.font().family(), QStringLiteral("Liberation Sans"));
    // The status labels are given the longer flag word and a three-digit index, so the fit check
    // measures wide values.
    w.lblFadeTimer->setText(QStringLiteral("False"));
    w.lblPlayindex->setText(QStringLiteral("255"));
    // The design lets the caption above the title box reach one pixel into it.
    LayoutRules rules;
    rules.mayOverlap = {{QStringLiteral("Label5"), QStringLiteral("txtCurSong")}};
    EXPECT_EQ(layoutFaults(&w, rules), "");
}

TEST_F(MusicPlayerWindowTest, StatusRowsShowOnlyForAccessZero)
{
    ASSERT_TRUE(CreatePlayerTable(2, PlayerTableCap));
    // A two-entry player table with MyIndex 1 means SetPlayerAccess(1, ...) changes this client's
    // own access.
    MyIndex = 1;
    struct Case {
        int access;
        int heightTw;
    };
    for (const Case c : {Case{0, frmMusicPlayer::kFullHeightTw}, Case{1, frmMusicPlayer::kShortHeightTw},
                         Case{5, frmMusicPlayer::kShortHeightTw}}) {
        SCOPED_TRACE(c.access);
        SetPlayerAccess(1, c.access);
        auto& w = window();
        EXPECT_EQ(w.designHeightTw(), c.heightTw);
        // The client area is the design height less the title bar: the status rows fit only in the taller.
        const bool rowsShown = w.height() >= w.lblPlayindex->geometry().bottom();
        EXPECT_EQ(rowsShown, c.access == 0);
        EXPECT_GE(w.height(), w.txtCurSong->geometry().bottom());
        // Destroying the forms makes the next window() build a new window that reads the new
        // access level.
        platform::forms::destroyAll();
    }
    // The index and the table are reset so later tests start without a player.
    MyIndex = 0;
    CreatePlayerTable(0, PlayerTableCap);
}

TEST_F(MusicPlayerWindowTest, ChoosePlayChangeAndStopATrack)
{
    auto& w = window();
    w.chkCustom->click();
    EXPECT_TRUE(w.lstMusic->isEnabled() && w.cmdPlayMusic->isEnabled() && w.cmdStopMusic->isEnabled());

    w.lstMusic->setListIndex(2);
    // List index 2 is the third title: after a loop tick the play index reads 3, and music3.mp3 is
    // opened.
    w.cmdPlayMusic->click();
    w.tmrLoop_Timer();
    EXPECT_EQ(w.lblPlayindex->text(), QStringLiteral("3"));
    EXPECT_EQ(w.lblMusicPlaying->text(), QStringLiteral("True"));
    EXPECT_EQ(w.lblFadeTimer->text(), QStringLiteral("False"));
    EXPECT_EQ(w.txtCurSong->text().toStdString(), MusicTitles[2]);
    EXPECT_EQ(audio_.track, "music3.mp3");

    // Another title while one plays: the running track fades out first, then the ninth plays and loops.
    w.lstMusic->setListIndex(8);
    w.cmdPlayMusic->click();
    // Index 8 queues track 9 (8 + 1), which starts only once the fade has ended.
    EXPECT_EQ(PendingMusic, 9);
    w.tmrLoop_Timer();
    EXPECT_EQ(w.lblFadeTimer->text(), QStringLiteral("True"));
    // The fade timer turns itself off when the fade ends, so this loop stops.
    while (w.tmrMusicFade->Enabled())
        w.tmrMusicFade_Timer();
    EXPECT_EQ(audio_.track, "music9.mp3");
    EXPECT_TRUE(w.tmrLoop->Enabled());
    w.tmrLoop_Timer();
    EXPECT_EQ(w.txtCurSong->text().toStdString(), MusicTitles[8]);

    // Stop fades out; the fade also stops the loop timer, so the last title stays shown.
    w.cmdStopMusic->click();
    while (w.tmrMusicFade->Enabled())
        w.tmrMusicFade_Timer();
    EXPECT_FALSE(MusicPlaying);
    EXPECT_EQ(audio_.track, "");
    EXPECT_FALSE(w.tmrLoop->Enabled());
    EXPECT_EQ(w.txtCurSong->text().toStdString(), MusicTitles[8]);
}

TEST_F(MusicPlayerWindowTest, UntickingTheOwnChoiceReturnsToTheMapsTrack)
{
    // The map's area 4 names track 5, which becomes the queued track once the own choice is
    // unticked.
    CurrentMap.Music = 4;
    MusicAreas[4] = MusicAreaRecord{"Mill", 5, 1};
    auto& w = window();
    w.chkCustom->click();
    w.lstMusic->setListIndex(0);
    w.cmdPlayMusic->click();
    ASSERT_EQ(CurrentMusic, 1);

    // Unticking disables the controls and fades from track 1 to the map's track 5.
    w.chkCustom->click();
    EXPECT_FALSE(w.lstMusic->isEnabled() || w.cmdPlayMusic->isEnabled() || w.cmdStopMusic->isEnabled());
    EXPECT_EQ(PendingMusic, 5);
    while (w.tmrMusicFade->Enabled())
        w.tmrMusicFade_Timer();
    EXPECT_EQ(audio_.track, "music5.mp3");
    EXPECT_EQ(CurrentMusic, 5);
}

TEST_F(MusicPlayerWindowTest, TheTimersRunWhileTheWindowIsHidden)
{
    MusicVolume = MusicFadeLevel = 4; // a fade of three ticks
    // PlayMusic loads the window hidden; qWaitFor runs the event loop, so the real timers tick
    // without the window being shown.
    PlayMusic(2, true);
    auto& w = window();
    ASSERT_FALSE(w.isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.lblPlayindex->text() == QStringLiteral("2"); }, 2000));
    StartMusicFade();
    // With a fade of three ticks at 25 ms each, MusicPlaying has to turn false well within the
    // 5-second wait.
    EXPECT_TRUE(QTest::qWaitFor([] { return !MusicPlaying; }, 5000));
}

} // namespace
} // namespace velmora::test
