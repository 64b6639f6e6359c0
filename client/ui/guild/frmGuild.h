#pragma once
// The guild window: the own guild on five stacked panels that a row of tab labels switches (main, members,
// bank, shop, and a panel for a player without a guild). Modeless, owned by the game window. The member rows
// 1..19 are made by LoadIt when the window has just been loaded; unloading the window drops them, so the next
// opening sizes the member list for the guild's level at that moment.
#include "platform/ui/Buttons.h"
#include "platform/ui/ClickArea.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Sliders.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"

#include <cstdint>
#include <string>

namespace velmora {

// A seat's name label: it remembers the colour value it was given, so the selection compares stored values.
class SeatLabel : public platform::ClickLabel {
public:
    explicit SeatLabel(QWidget* parent = nullptr);
    void setColors(std::uint32_t back, std::uint32_t fore);
    std::uint32_t BackColor = 0;
};

// The message-of-the-day right mark of a member row: its caption is character 254 (ticked) or 168 (empty) of
// the "WingDings" font, drawn as the art's ticked or empty box; any other caption draws nothing.
class RightMark : public platform::ClickLabel {
public:
    explicit RightMark(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QImage ticked_, empty_;
};

class frmGuild : public platform::Form {
    Q_OBJECT
public:
    frmGuild();

    void Form_Load() override;

    // Public members.
    std::uint32_t getSelColor() const { return SelColor; }
    std::string getTempName() const { return TempName; }
    void eraseTempName() { TempName.clear(); }
    void LoadIt();
    void SelectSpecific(int index, int rank);
    void DeSelectSpecific(int index, int rank);
    void SetTempName();
    void DeSelectMember();
    void LoadMemberInfo(int index, int rank);
    void LoadFounderInfo();
    // Sizes the member box and its scroll bar for the open member seats.
    void SizeMemberList();

    // Handlers.
    void lblMain_Click();
    void lblMembers_Click();
    void lblBank_Click();
    void lblShop_Click();
    void lblClose_Click();
    void lblInvitePlayer_Click();
    void txtNewPlayer_KeyUp(int keyCode);
    void lblQuitGuild_Click();
    void seat_Click(int index, int rank);
    void scrlMembers_Change();
    void cmdUpdateMember_Click();
    void chkMemberMOTD_MouseUp();
    void tmrMemberMOTD_Timer();
    void lblGuildPromote_Click();
    void lblGuildDemote_Click();
    void lblGuildRemove_Click();
    void lblrefreshMOTD_Click();
    void lblSetGuildMOTD_Click();
    void lblBankStore_Click();
    void lblBankTake_Click();
    void lblBankRefresh_Click();
    void lblShopRefresh_Click();
    void lblShopRemove_Click();
    void lblShopSell_Click();
    void cmdViewGCAList_Click();

    // The name label, tax label and online mark of a seat (element index of rank 0..4; the founder has one);
    // nullptr outside the arrays.
    SeatLabel* seatLabel(int index, int rank) const;
    platform::ClickLabel* seatTax(int index, int rank) const;
    platform::PictureBox* seatOnline(int index, int rank) const;

    // Panels.
    platform::PictureBox* picMain = nullptr;
    platform::PictureBox* picBank = nullptr;
    platform::PictureBox* picShop = nullptr;
    platform::PictureBox* picGuildNone = nullptr;
    platform::PictureBox* picMembers = nullptr;
    platform::ControlArray<platform::ClickLabel> lblMain, lblMembers, lblBank, lblShop, lblClose;

    // Main panel.
    platform::ClickLabel* lblGuildName = nullptr;
    platform::ClickLabel* lblGuildHyph = nullptr;
    platform::ClickLabel* lblGuildLevel = nullptr;
    platform::ClickLabel* lblGuildExp = nullptr;
    platform::PictureBox* picExpOut = nullptr;
    platform::PictureBox* picExpIn = nullptr;
    platform::MultiLineTextBox* txtGuildMOTD = nullptr;
    platform::ClickLabel* lblSetGuildMOTD = nullptr;
    platform::ClickLabel* lblrefreshMOTD = nullptr;
    platform::ClickLabel* lblInvite = nullptr;
    platform::TextBox* txtNewPlayer = nullptr;
    platform::ClickLabel* lblInvitePlayer = nullptr;
    platform::ClickLabel* lblQuitGuild = nullptr;
    platform::ClickLabel* cmdViewGCAList = nullptr;

    // Member panel.
    SeatLabel* lblGuildFounder = nullptr;
    platform::ClickLabel* lblGuildFounderTax = nullptr;
    platform::PictureBox* imgFounderOnline = nullptr;
    platform::ControlArray<SeatLabel> lblGuildGeneral, lblGuildCommander, lblGuildMember, lblGuildTrainee;
    platform::ControlArray<platform::ClickLabel> lblGuildGeneralTax, lblGuildCommanderTax, lblGuildMemberTax,
        lblGuildTraineeTax;
    platform::ControlArray<platform::PictureBox> imgGeneralOnline, imgCommanderOnline, imgMemberOnline,
        imgTraineeOnline;
    platform::ControlArray<RightMark> lblGuildMemberMOTD;
    platform::PictureBox* picOnline = nullptr;
    platform::PictureBox* picOffline = nullptr;
    platform::PictureBox* picMembersBoxBorder = nullptr;
    platform::PictureBox* picMembersBox = nullptr;
    platform::ScrollBar* scrlMembers = nullptr;
    platform::Frame* frmMemberInfo = nullptr;
    platform::ClickLabel* lblMemberName = nullptr;
    platform::PictureBox* picSetExp = nullptr;
    platform::ScrollBar* scrlTax = nullptr;
    platform::ClickLabel* lblTax = nullptr;
    platform::CommandButton* cmdUpdateMember = nullptr;
    platform::CheckBox* chkMemberMOTD = nullptr;
    platform::ClickLabel* lblGuildPromote = nullptr;
    platform::ClickLabel* lblGuildRemove = nullptr;
    platform::ClickLabel* lblGuildDemote = nullptr;
    platform::Timer* tmrMemberMOTD = nullptr;

    // Bank panel.
    platform::ListBox* lstBank = nullptr;
    platform::ListBox* lstInv = nullptr;
    platform::ClickLabel* lblBankStore = nullptr;
    platform::ClickLabel* lblBankTake = nullptr;
    platform::ClickLabel* lblBankRefresh = nullptr;

    // Shop panel.
    platform::ListBox* lstGuildTrade = nullptr;
    platform::ClickLabel* lblShopSell = nullptr;
    platform::ClickLabel* lblShopRemove = nullptr;
    platform::ClickLabel* lblShopRefresh = nullptr;

    std::uint8_t MotdLockTicks = 0;

private:
    void showPanel(platform::PictureBox* panel);
    void setRequestControls(bool chk, bool promote, bool remove, bool demote, bool setExp);

    std::uint32_t SelColor = 0;
    std::string TempName;
};

} // namespace velmora
