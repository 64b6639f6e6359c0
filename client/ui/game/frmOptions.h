#pragma once
// The options window: the player's per-character options in four pages (General, Graphics, Sounds, Chat).
// LoadOptionsIntoDialog fills it from the option values and shows it modally; Ok copies the controls back
// (ApplyOptionsFromDialog), applies what takes effect at once and writes the options file; Cancel discards.
// The one effect before Ok is the volume tried on the volume bar, which Cancel undoes. The window is made
// anew at every opening.
//
// A stored value that none of a control's items stands for (a check box value other than 0 and 1, an
// option number beyond the items) selects nothing and is kept on Ok unless the player picks an item.
#include "platform/ui/Buttons.h"
#include "platform/ui/ClickArea.h"
#include "platform/ui/Form.h"
#include "platform/ui/PictureBox.h"

#include <array>
#include <cstdint>
#include <map>

class QLabel;

namespace velmora {

class frmOptions : public platform::Form {
    Q_OBJECT
public:
    static constexpr int kPages = 4;
    static constexpr int kChatTypes = 9;
    // The render bar's knob positions (twips of the bar's container) and the delays they stand for.
    static constexpr std::array<int, 8> kKnobLeftTw{100, 400, 700, 1000, 1300, 1580, 1880, 2175};
    static constexpr std::array<int, 8> kDelays{30, 15, 8, 4, 3, 2, 1, 0};

    frmOptions();

    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

    // Volume shown by the bar, 0..100.
    void setMusicVolume(std::uint8_t volume);
    std::uint8_t getMusicVolume() const { return static_cast<std::uint8_t>(DialogMusicVolume); }
    // The delay chosen on the render bar (ms); setting it moves the knob to its step.
    void setFPSDelay(std::int32_t delay);
    std::int32_t getFPSDelay() const { return DialogFPSDelay; }
    // Moves the knob to the step of `delay`; a delay that is no step leaves the knob where it is.
    void SetRenderTabPosition(std::int32_t delay);
    bool getMustRelog() const { return MustRelog; }
    void setMustRelog(bool mustRelog) { MustRelog = mustRelog; }

    // Handlers.
    void lblOptions_Click(int index);
    void imgRenderBar_MouseDown(int button, int shift, float x, float y);
    void imgRenderBar_MouseMove(int button, int shift, float x, float y);
    void lblResetDefault_Click();
    void picMusicVolumeBorder_MouseDown(int button, int shift, float x, float y);
    void picMusicVolumeBorder_MouseMove(int button, int shift, float x, float y);
    void lblMusicVolumeSel_MouseDown(int button, int shift, float x, float y);
    void lblMusicVolumeSel_MouseMove(int button, int shift, float x, float y);
    void chkScrollMaps_Click();
    void cmdResetWindows_Click();
    void cmdClearChat_Click();
    void cmdWebsite_Click();
    void cmdOptionsCancel_Click();
    void cmdOptionsOk_Click();

    // Check boxes and option groups as the window fills them: a value outside the control's items selects
    // nothing, and the control keeps it (readCheck / readOption return it) until the player picks an item.
    void fillCheck(platform::CheckBox* box, std::uint8_t value);
    void fillOption(const std::array<platform::OptionButton*, 2>& group, std::uint8_t value);
    std::uint8_t readCheck(const platform::CheckBox* box) const;
    // 0 when item 0 is chosen, 1 otherwise, or the value the group keeps.
    std::uint8_t readOption(const std::array<platform::OptionButton*, 2>& group) const;
    bool keepsStoredValue(const QObject* control) const { return kept_.count(control) != 0; }

    // Tabs and pages.
    std::array<platform::ClickLabel*, kPages> lblOptions{};
    std::array<platform::PictureBox*, kPages> picOptions{};
    // General.
    platform::CheckBox* chkShowNames = nullptr;
    platform::CheckBox* chkGuildHPMPbars = nullptr;
    platform::CheckBox* chkHideDamage = nullptr;
    platform::CheckBox* chkSwearFilter = nullptr;
    platform::CheckBox* chkHideDeadBodies = nullptr;
    platform::CheckBox* chkNoFootprints = nullptr;
    platform::CheckBox* chkHideMapOwnerTags = nullptr;
    platform::CheckBox* chkFullScreen = nullptr;
    std::array<platform::OptionButton*, 2> optMessage{};
    std::array<platform::OptionButton*, 2> optInvStyle{};
    std::array<platform::OptionButton*, 2> optEquipDur{};
    std::array<platform::OptionButton*, 2> optShowBroadcast{};
    // Graphics.
    platform::CheckBox* chkFPS = nullptr;
    platform::CheckBox* chkScrollMaps = nullptr;
    std::array<platform::OptionButton*, 2> optGFXType{};
    platform::PictureBox* imgRenderBar = nullptr;
    platform::PictureBox* imgRenderValue = nullptr;
    platform::ClickLabel* lblResetDefault = nullptr;
    // Sounds.
    std::array<platform::OptionButton*, 2> optSFX{};
    std::array<platform::OptionButton*, 2> optMusic{};
    platform::PictureBox* picMusicVolumeBorder = nullptr;
    platform::ClickLabel* lblMusicVolumeSel = nullptr;
    // Chat.
    std::array<platform::CheckBox*, kChatTypes> chkChatType{};
    // Commands.
    platform::CommandButton* cmdResetWindows = nullptr;
    platform::CommandButton* cmdClearChat = nullptr;
    platform::CommandButton* cmdWebsite = nullptr;
    platform::CommandButton* cmdOptionsCancel = nullptr;
    platform::CommandButton* cmdOptionsOk = nullptr;

private:
    void buildGeneralPage(QWidget* page);
    void buildGraphicsPage(QWidget* page);
    void buildSoundsPage(QWidget* page);
    void buildChatPage(QWidget* page);
    // A check box's look, and the player's own click replacing a stored value the box could not show.
    platform::CheckBox* dressCheck(platform::CheckBox* box);
    // The two option buttons of a choice in `container`: side by side, or one under the other below a frame's
    // title; their look, and a click replacing a stored value neither could show.
    std::array<platform::OptionButton*, 2> optionPair(QWidget* container, const char* name, const char* first,
                                                      const char* second, bool sideBySide);
    void SnapRenderTab(float xTw);
    void setFillWidth(float x);
    void volumeUpdate();
    // Back to the playing track's own volume when a track plays and no fade runs.
    void restorePlayingVolume();

    std::int16_t DialogMusicVolume = 0;
    std::int32_t DialogFPSDelay = 0;
    bool MustRelog = false;
    std::int32_t LastVolumeX = 0;
    // Controls showing no item for a stored value outside their items, with that value.
    std::map<const QObject*, std::uint8_t> kept_;
};

// Fills the options window from the option values and shows it modally (no owner); returns when it closes.
void LoadOptionsIntoDialog();
// Copies the window's controls into the option values, applies the chat width, the inventory style and the
// music choice, and writes the options file.
void ApplyOptionsFromDialog();

} // namespace velmora
