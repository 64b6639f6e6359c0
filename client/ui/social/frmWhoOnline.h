#pragma once
// Who is online, and the own ignore list on a second page. The who page acts on the chosen player: ignore,
// private message and information for everybody, kick from access 1, and the staff column (voice, jail,
// time-out, ban, the two warps, kill) for staff, in view only while the window is expanded.
#include "platform/ui/Form.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/PictureBox.h"

#include <string>

namespace velmora {

class frmWhoOnline : public platform::Form {
    Q_OBJECT
public:
    static constexpr int kNarrowWidth = 3450;
    static constexpr int kWideWidth = 3975;
    static constexpr int kExpandNarrowX = 214;
    static constexpr int kExpandWideX = 248;
    static constexpr int kExpandWidth = 12; // inside the window's frame at either width

    frmWhoOnline();
    void Form_Load() override;

    void SetupWhoOnlineMenu();
    void LoadIgnoreList();
    void picWhoButton_Click();
    void picIgnoreButton_Click();
    void imgIgnoreDel_Click();
    void imgWOExpand_Click();
    void closeWindow();

    // The actions on the chosen player (nothing without a choice).
    void imgWOIgnore_Click();
    void imgWOPM_Click();
    void imgWOInfo_Click();
    void imgWOkick_Click();
    void imgWOjail_Click();
    void imgWOtimeout_Click();
    void imgWOban_Click();
    void imgWOvoice_Click();
    void imgWOWarpTo_Click();
    void imWOWarpToMe_Click();
    void imgWOkill_Click();

    bool IgnoreListRequested = false;

    platform::PictureBox* picWhoButton = nullptr;
    platform::PictureBox* picIgnoreButton = nullptr;
    QWidget* picWhoOnline = nullptr;
    platform::ListBox* lstWhoOnline = nullptr;
    platform::PictureBox* imgWOInfo = nullptr;
    platform::PictureBox* imgWOPM = nullptr;
    platform::PictureBox* imgWOIgnore = nullptr;
    platform::PictureBox* imgWOkick = nullptr;
    platform::PictureBox* imgWOClose = nullptr;
    QWidget* picStaffTools = nullptr; // the staff column
    platform::PictureBox* imgWOvoice = nullptr;
    platform::PictureBox* imgWOjail = nullptr;
    platform::PictureBox* imgWOtimeout = nullptr;
    platform::PictureBox* imgWOban = nullptr;
    platform::PictureBox* imgWOWarpTo = nullptr;
    platform::PictureBox* imWOWarpToMe = nullptr;
    platform::PictureBox* imgWOkill = nullptr;
    platform::PictureBox* imgWOLightning = nullptr;
    QWidget* picIgnoreList = nullptr;
    platform::ListBox* lstIgnore = nullptr;
    platform::PictureBox* imgIgnoreDel = nullptr;
    platform::PictureBox* imgIgnoreClose = nullptr;
    platform::PictureBox* imgWOExpand = nullptr;
    QImage imgWOExpandOut, imgWOExpandIn, imgWOExpandNorm;

protected:
    // The width again once shown, when the window system has given the window its frame.
    void showEvent(QShowEvent* e) override;

private:
    // The chosen player's name, or "" without a choice.
    std::string chosen() const;
};

bool WhoOnlineShown();

} // namespace velmora
