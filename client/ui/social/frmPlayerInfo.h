#pragma once
// Information on one player, one window per answer of the server, so several can be open at once. The plain
// window (frmPlayerInfoNorm) is what players see; the staff window (frmPlayerInfo, own access 2 and above) adds
// account, party, activity, statistics and pet details and a list of moderation actions on the shown player.
// The slot tables below own the windows; a window frees its slot when it unloads.
#include "client/records/RecordTable.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/ItemList.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"

#include <QPointer>
#include <array>
#include <cstdint>
#include <string>

class QLabel;

namespace velmora {

// What both windows share: slot, sprite, name, guild line, sprite picture and the duel record.
class PlayerInfoWindow : public platform::Form {
    Q_OBJECT
public:
    void setIndex(std::int32_t index) { index_ = static_cast<std::int16_t>(index); }
    std::int16_t getIndex() const { return index_; }
    void setSprite(std::int32_t num) { sprite_ = static_cast<std::int16_t>(num); }
    std::int16_t getSprite() const { return sprite_; }
    virtual void InGuild(const std::string& guildName) = 0;
    virtual void NotInGuild() = 0;
    // The five duel numbers: wins, losses, draws, forfeits, disconnects.
    void setDuels(const std::array<std::string, 5>& duels);
    void tmrSprite_Timer();

    QLabel* lblName = nullptr;
    QLabel* lblGuildName = nullptr;
    platform::PictureBox* picSprite = nullptr;
    std::array<QLabel*, 5> duelLabels{}; // lblDuelWins .. lblDuelDisconnects
    platform::Timer* tmrSprite = nullptr;

protected:
    // The duel record's captions and numbers in a parent, from (left, top) in twips.
    void makeDuelLabels(QWidget* parent, int left, int top);

private:
    std::int16_t index_ = 0;
    std::int16_t sprite_ = 0;
};

class frmPlayerInfoNorm : public PlayerInfoWindow {
    Q_OBJECT
public:
    frmPlayerInfoNorm();
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void InGuild(const std::string& guildName) override;
    void NotInGuild() override;

    platform::TextBox* txtIPAddress = nullptr;
    platform::CommandButton* cmdOk = nullptr;
};

class frmPlayerInfo : public PlayerInfoWindow {
    Q_OBJECT
public:
    frmPlayerInfo();
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void InGuild(const std::string& guildName) override;
    void NotInGuild() override;

    // The action list: six entries, nine from access 5.
    void fillActions(std::int32_t access);
    // Shows "shownName/player"; the actions act on `player` trimmed of blanks, whatever `shownName` holds.
    void showPlayer(const std::string& shownName, const std::string& player);

    void cmdDo_Click();
    void cmdViewPet_Click();
    void cmdClosePetInfo_Click();
    void cmdOk_Click();

    QLabel* lblIP = nullptr;
    platform::ListBox* lstOtherChars = nullptr;
    platform::ListBox* lstParty = nullptr;
    QLabel* lblActionTime = nullptr;
    QLabel* lblCurrentTime = nullptr;
    QLabel* lblMapNum = nullptr;
    QLabel* lblMapName = nullptr;
    QLabel* lblLevel = nullptr;
    QLabel* lblExp = nullptr;
    QLabel* lblHP = nullptr;
    QLabel* lblMP = nullptr;
    QLabel* lblSTR = nullptr;
    QLabel* lblDEF = nullptr;
    QLabel* lblMagi = nullptr;
    QLabel* lblSpeed = nullptr;
    QLabel* lblCrit = nullptr;
    QLabel* lblBlock = nullptr;
    QLabel* lblPKs = nullptr;
    QLabel* lblMoral = nullptr;
    QLabel* lblPetName = nullptr;
    platform::CommandButton* cmdViewPet = nullptr;
    platform::Frame* picPetInfo = nullptr;
    QLabel* lblPetMap = nullptr;
    QLabel* lblPetVisible = nullptr;
    platform::CommandButton* cmdClosePetInfo = nullptr;
    platform::ComboBox* cmbActions = nullptr;
    platform::CommandButton* cmdDo = nullptr;
    platform::CommandButton* cmdOk = nullptr;
    QWidget* picStats = nullptr;

protected:
    // The design height again once shown, when the window system has given the window its frame.
    void showEvent(QShowEvent* e) override;

private:
    int designHeight_ = 6540;
    std::string player_; // the player the actions act on
};

// At most this many windows of each kind are open at once.
inline constexpr int PlayerInfoWindowCap = 64;

extern Table<QPointer<frmPlayerInfo>, 0> PlayerInfoForms;
extern Table<std::uint8_t, 0> PlayerInfoInUse;
extern Table<QPointer<frmPlayerInfoNorm>, 0> PlayerInfoNormForms;
extern Table<std::uint8_t, 0> PlayerInfoNormInUse;

// Each pair back to the single free slot 0 (program start).
void ResetPlayerInfoTables();
// The slot the next window of a kind takes: the highest free one, else a new one at the end; -1 when every slot
// up to the cap is in use. The slot is marked in use.
int TakePlayerInfoSlot(Table<std::uint8_t, 0>& inUse);

} // namespace velmora
