#pragma once
// The music player window: the player may replace the map's music by one of the nine built-in tracks. It
// also owns the two timers that keep music going whether it is shown or not: tmrLoop restarts a looping
// track at its end and shows what plays, tmrMusicFade fades a track out before it stops or the next one
// starts. It is created hidden on first use (the music routines reach its timers) and stays loaded.
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"

class QLabel;

namespace velmora {

class frmMusicPlayer : public platform::Form {
    Q_OBJECT
public:
    // Window heights in twips by the own access level: the three status rows show only for access 0.
    static constexpr int kFullHeightTw = 5850;
    static constexpr int kShortHeightTw = 4935;

    frmMusicPlayer();

    void Form_Load() override;

    void chkCustom_Click();
    void cmdPlayMusic_Click();
    void cmdStopMusic_Click();
    void tmrLoop_Timer();
    void tmrMusicFade_Timer();

    platform::CheckBox* chkCustom = nullptr;
    platform::ListBox* lstMusic = nullptr;
    platform::CommandButton* cmdPlayMusic = nullptr;
    platform::CommandButton* cmdStopMusic = nullptr;
    QLabel* Label5 = nullptr;
    platform::TextBox* txtCurSong = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblFadeTimer = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblMusicPlaying = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* lblPlayindex = nullptr;
    platform::Timer* tmrLoop = nullptr;
    platform::Timer* tmrMusicFade = nullptr;

    // The window's outer height in twips as the design counts it (client area and title bar).
    int designHeightTw() const { return designHeightTw_; }

private:
    void setDesignHeightTw(int heightTw);

    int designHeightTw_ = 0;
};

// The music player window, loaded (hidden) when it is not yet.
frmMusicPlayer& MusicPlayerWindow();
// Shows the music player modeless, owned by the game window (the "/music" chat command).
void ShowMusicPlayer();

} // namespace velmora
