/*
 * Builds two player-information windows: a short one (frmPlayerInfoNorm) with name, guild, sprite,
 * an IP address box and the duel record, and a staff one (frmPlayerInfo) that adds statistics,
 * other characters, party, map, pet and a list of staff actions sent by cmdDo. Both use
 * PlayerInfoWindow's duel labels and sprite timer. Open windows are kept by slot number:
 * TakePlayerInfoSlot marks a free flag in an InUse table, the Forms tables hold the windows under
 * the same numbers, and each window's Form_Unload clears its flag. All placement is in twips from
 * the norm_at and staff_at tables.
 */
#include "client/ui/social/frmPlayerInfo.h"

#include "client/net/modStaffRequests.h"
#include "client/records/PlayerRecords.h"
#include "client/ui/game/modSpritePictures.h"
#include "client/ui/social/WindowLooks.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/StateReset.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/Twips.h"

#include <QLabel>

namespace velmora {

namespace build = platform::build;
using panel_look::captionLook, looks::dressMailWindow, looks::dressPictureBox, looks::titleFont;
using platform::RectTw;

// The window entries are QPointers, so an entry reads as null once its window is deleted; an InUse
// flag is 1 while its slot is taken.
Table<QPointer<frmPlayerInfo>, 0> PlayerInfoForms;
Table<std::uint8_t, 0> PlayerInfoInUse;
Table<QPointer<frmPlayerInfoNorm>, 0> PlayerInfoNormForms;
Table<std::uint8_t, 0> PlayerInfoNormInUse;
VELMORA_STATE_RESET(frmPlayerInfo, PlayerInfoForms, PlayerInfoInUse, PlayerInfoNormForms, PlayerInfoNormInUse);
// The slots own their windows, not the window registry: they end with the other windows.
VELMORA_STATE_RESET(frmPlayerInfoWindows, platform::ResetStage::Windows, [] {
    for (const QPointer<frmPlayerInfo>& window : PlayerInfoForms)
        delete window.data();
    for (const QPointer<frmPlayerInfoNorm>& window : PlayerInfoNormForms)
        delete window.data();
});

// All four tables are reset together, so window and flag entries stay paired by slot number.
void ResetPlayerInfoTables()
{
    PlayerInfoForms.resetToOne();
    PlayerInfoInUse.resetToOne();
    PlayerInfoNormForms.resetToOne();
    PlayerInfoNormInUse.resetToOne();
}

// Example: flags 1, 0, 1, 0 give slot 3, since the scan overwrites slot at each free flag and so
// keeps the last one. With none free a slot is appended, up to PlayerInfoWindowCap - 1; a negative
// result from append means the table is full, and -1 comes back with nothing marked.
int TakePlayerInfoSlot(Table<std::uint8_t, 0>& inUse)
{
    int slot = -1;
    for (int i = 0; i <= inUse.last(); ++i)
        if (inUse[i] == 0)
            slot = i;
    if (slot < 0) {
        slot = inUse.append(PlayerInfoWindowCap - 1);
        if (slot < 0)
            return -1;
    }
    inUse[slot] = 1;
    return slot;
}

namespace {

// Object names and captions of the five duel fields, paired by index in the order setDuels writes
// them.
constexpr const char* kDuelNames[5] = {"lblDuelWins", "lblDuelLosses", "lblDuelDraws", "lblDuelForfeits",
                                       "lblDuelDisconnects"};
constexpr const char* kDuelCaptions[5] = {"Wins", "Losses", "Draws", "Forfeits", "Disconnects"};

// A caption and the value label right beside it, one line high.
struct FieldPlace {
    const char* caption;
    const char* name;
    int left, top, captionWidth, valueWidth;
};

constexpr int kLine = 285;

// Makes the caption (named after the value label, with "Caption") and the empty value label; returns the value label.
QLabel* field(QWidget* parent, const FieldPlace& f)
{
    // The caption's object name is the value label's plus "Caption": "lblIPCaption" for "lblIP".
    build::label(parent, (std::string(f.name) + "Caption").c_str(), QString::fromLatin1(f.caption),
                 {f.left, f.top, f.captionWidth, kLine}, captionLook());
    return build::label(parent, f.name, QString(), {f.left + f.captionWidth, f.top, f.valueWidth, kLine},
                        captionLook());
}

// The duel record: five fields in rows of three, from the given corner.
constexpr FieldPlace duelField(int d, int left, int top)
{
    // Columns lie 1860 twips apart and rows one line apart: d 4 (Disconnects) goes to column 1,
    // row 1, at left + 1860 and top + 285. Caption 1140 plus value 660 is 1800, which fits in a
    // column.
    return {kDuelCaptions[d], kDuelNames[d], left + (d % 3) * 1860, top + (d / 3) * kLine, 1140, 660};
}

// The player's own window, in twips.
namespace norm_at {
constexpr RectTw lblName{120, 120, 4500, kLine};
constexpr RectTw lblGuildName{120, 450, 4500, kLine};
constexpr RectTw picSprite{5160, 120, 480, 480};
constexpr RectTw txtIPAddress{120, 840, 5520, 300};
constexpr int duelsLeft = 120, duelsTop = 1320;
constexpr RectTw cmdOk{4560, 2460, 1080, 375};
} // namespace norm_at

// The staff window, in twips; the places below the guild line are inside picStats.
namespace staff_at {
constexpr RectTw lblName{120, 120, 4800, kLine};
constexpr RectTw lblGuildName{120, 420, 4800, kLine};
constexpr RectTw picSprite{5340, 60, 480, 480};
constexpr RectTw picStats{0, 480, 6000, 5940};
constexpr FieldPlace lblIP{"IP:", "lblIP", 120, 60, 480, 3000};
constexpr RectTw lblOtherCharsCaption{120, 360, 2700, kLine};
constexpr RectTw lstOtherChars{120, 660, 2700, 840};
constexpr RectTw lblPartyCaption{3060, 360, 2700, kLine};
constexpr RectTw lstParty{3060, 660, 2760, 840};
constexpr FieldPlace lblActionTime{"Last Action:", "lblActionTime", 120, 1560, 1380, 4320};
constexpr FieldPlace lblCurrentTime{"(currently):", "lblCurrentTime", 120, 1845, 1380, 4320};
constexpr RectTw lblMapCaption{120, 2130, 600, kLine};
constexpr RectTw lblMapNum{720, 2130, 600, kLine};
constexpr RectTw lblMapName{1380, 2130, 4440, kLine};
// The statistics: two columns of six lines.
constexpr int kStatsTop = 2460, kLeft = 120, kRight = 3060;
// Index i here must match index i of the label pointers in the frmPlayerInfo constructor: LVL to
// DEF down the left column, MGI to Moral down the right.
constexpr FieldPlace stats[12] = {
    {"LVL:", "lblLevel", kLeft, kStatsTop, 600, 2160},
    {"EXP:", "lblExp", kLeft, kStatsTop + kLine, 600, 2160},
    {"HP:", "lblHP", kLeft, kStatsTop + 2 * kLine, 600, 2160},
    {"MP:", "lblMP", kLeft, kStatsTop + 3 * kLine, 600, 2160},
    {"STR:", "lblSTR", kLeft, kStatsTop + 4 * kLine, 600, 2160},
    {"DEF:", "lblDEF", kLeft, kStatsTop + 5 * kLine, 600, 2160},
    {"MGI:", "lblMagi", kRight, kStatsTop, 900, 1860},
    {"SPD:", "lblSpeed", kRight, kStatsTop + kLine, 900, 1860},
    {"Crit %:", "lblCrit", kRight, kStatsTop + 2 * kLine, 900, 1860},
    {"Blk %:", "lblBlock", kRight, kStatsTop + 3 * kLine, 900, 1860},
    {"PKs:", "lblPKs", kRight, kStatsTop + 4 * kLine, 900, 1860},
    {"Moral:", "lblMoral", kRight, kStatsTop + 5 * kLine, 900, 1860},
};
constexpr RectTw fraDuels{120, 4260, 5700, 870};
constexpr int duelsLeft = 120, duelsTop = 270; // inside fraDuels
constexpr FieldPlace lblPetName{"Pet:", "lblPetName", 120, 5190, 480, 3840};
constexpr RectTw cmdViewPet{4680, 5160, 1140, 330};
constexpr RectTw cmbActions{120, 5550, 2700, 330};
constexpr RectTw cmdDo{2880, 5550, 960, 330};
constexpr RectTw cmdOk{4740, 5550, 1080, 330};
// Placed on the window itself, over the top of picStats rather than inside it.
constexpr RectTw picPetInfo{360, 600, 3600, 1200};
constexpr FieldPlace lblPetMap{"Map:", "lblPetMap", 120, 300, 720, 2400}; // inside picPetInfo
constexpr FieldPlace lblPetVisible{"Visible: ", "lblPetVisible", 120, 630, 1020, 1200};
constexpr RectTw cmdClosePetInfo{3180, 240, 330, 330};
} // namespace staff_at

} // namespace

// Each value label is made through field, so it gets its caption beside it; setDuels needs these
// labels made first.
void PlayerInfoWindow::makeDuelLabels(QWidget* parent, int left, int top)
{
    for (int d = 0; d < 5; ++d)
        duelLabels[std::size_t(d)] = field(parent, duelField(d, left, top));
}

void PlayerInfoWindow::setDuels(const std::array<std::string, 5>& duels)
{
    for (std::size_t d = 0; d < duels.size(); ++d)
        duelLabels[d]->setText(platform::toUnicode(duels[d]));
}

// Each tick clears the picture and draws the standing sprite again from sprite_.
void PlayerInfoWindow::tmrSprite_Timer()
{
    picSprite->Cls();
    DrawStandingSprite(*picSprite, sprite_);
}

// ---------------------------------------------------------------------------------------------------

frmPlayerInfoNorm::frmPlayerInfoNorm()
{
    setObjectName(QStringLiteral("frmPlayerInfoNorm"));
    setCaption(QStringLiteral("Velmora (Player Information)"));
    setClientSizeTw(5880, 3000);
    dressMailWindow(this);
    lblName = build::label(this, "lblName", QString(), norm_at::lblName, captionLook({.font = titleFont()}));
    lblGuildName = build::label(this, "lblGuildName", QString(), norm_at::lblGuildName, captionLook());
    picSprite = dressPictureBox(build::picture(this, "picSprite", norm_at::picSprite, {.back = Qt::black}));
    txtIPAddress = build::textBox(this, "txtIPAddress", norm_at::txtIPAddress);
    txtIPAddress->setReadOnly(true);
    platform::setInk(txtIPAddress,
                     {.fore = QColor(255, 0, 0), .back = Qt::black, .steady = true, .parts = platform::BoxInk});
    makeDuelLabels(this, norm_at::duelsLeft, norm_at::duelsTop);
    cmdOk = build::button(this, "cmdOk", QStringLiteral("Close"), norm_at::cmdOk);
    tmrSprite = new platform::Timer(this, 50, true);
    tmrSprite->onTick = [this] { tmrSprite_Timer(); };
    cmdOk->onClick = [this] { platform::unloadForm(this); };
}

void frmPlayerInfoNorm::Form_Load()
{
    NotInGuild();
}

// Frees this window's slot by the form's own index so TakePlayerInfoSlot can hand it out again.
void frmPlayerInfoNorm::Form_Unload(int&)
{
    PlayerInfoNormInUse[getIndex()] = 0;
}

void frmPlayerInfoNorm::InGuild(const std::string& guildName)
{
    lblGuildName->setText(platform::toUnicode("Guild: " + guildName));
}

void frmPlayerInfoNorm::NotInGuild()
{
    lblGuildName->setText(QStringLiteral("Guild: -None-"));
}

// ---------------------------------------------------------------------------------------------------

frmPlayerInfo::frmPlayerInfo()
{
    setObjectName(QStringLiteral("frmPlayerInfo"));
    setCaption(QStringLiteral("Velmora (Player Info)"));
    // Only the width is fixed here; the height comes from InGuild or NotInGuild, and Form_Load
    // calls NotInGuild.
    setWidth(6000);
    dressMailWindow(this);
    lblName = build::label(this, "lblName", QString(), staff_at::lblName, captionLook({.font = titleFont()}));
    lblGuildName = build::label(this, "lblGuildName", QString(), staff_at::lblGuildName, captionLook());
    picSprite = dressPictureBox(build::picture(this, "picSprite", staff_at::picSprite, {.back = Qt::black}));

    picStats = build::place(new QWidget(this), "picStats", staff_at::picStats);
    QWidget* s = picStats;
    lblIP = field(s, staff_at::lblIP);
    build::label(s, "lblOtherCharsCaption", QStringLiteral("Also on as:"), staff_at::lblOtherCharsCaption,
                 captionLook());
    lstOtherChars = build::listBox(s, "lstOtherChars", staff_at::lstOtherChars);
    build::label(s, "lblPartyCaption", QStringLiteral("Partied with:"), staff_at::lblPartyCaption, captionLook());
    lstParty = build::listBox(s, "lstParty", staff_at::lstParty);
    lblActionTime = field(s, staff_at::lblActionTime);
    lblCurrentTime = field(s, staff_at::lblCurrentTime);
    build::label(s, "lblMapCaption", QStringLiteral("Map:"), staff_at::lblMapCaption, captionLook());
    lblMapNum = build::label(s, "lblMapNum", QString(), staff_at::lblMapNum, captionLook());
    lblMapName = build::label(s, "lblMapName", QString(), staff_at::lblMapName, captionLook());
    // Pointers to the twelve stat members in the order of staff_at::stats, so one loop makes every
    // caption and value pair.
    QLabel** const stats[] = {&lblLevel, &lblExp,   &lblHP,   &lblMP,    &lblSTR, &lblDEF,
                              &lblMagi,  &lblSpeed, &lblCrit, &lblBlock, &lblPKs, &lblMoral};
    for (std::size_t i = 0; i < std::size(stats); ++i)
        *stats[i] = field(s, staff_at::stats[i]);
    auto* duels = build::frame(s, "fraDuels", QStringLiteral("Duels"), staff_at::fraDuels);
    makeDuelLabels(duels, staff_at::duelsLeft, staff_at::duelsTop);
    lblPetName = field(s, staff_at::lblPetName);
    cmdViewPet = build::button(s, "cmdViewPet", QStringLiteral("<= View"), staff_at::cmdViewPet);
    cmbActions = build::dropDown(s, "cmbActions", staff_at::cmbActions);
    cmdDo = build::button(s, "cmdDo", QStringLiteral("<= Do"), staff_at::cmdDo);
    cmdOk = build::button(s, "cmdOk", QStringLiteral("Close"), staff_at::cmdOk);

    // Belongs to the window rather than picStats and fills its own background, so the stats under
    // it do not show through.
    picPetInfo = build::frame(this, "picPetInfo", QStringLiteral("Pet Info"), staff_at::picPetInfo);
    picPetInfo->setAutoFillBackground(true);
    lblPetMap = field(picPetInfo, staff_at::lblPetMap);
    lblPetVisible = field(picPetInfo, staff_at::lblPetVisible);
    cmdClosePetInfo = build::button(picPetInfo, "cmdClosePetInfo", QStringLiteral("X"), staff_at::cmdClosePetInfo);

    tmrSprite = new platform::Timer(this, 50, true);
    tmrSprite->onTick = [this] { tmrSprite_Timer(); };
    cmdDo->onClick = [this] { cmdDo_Click(); };
    cmdViewPet->onClick = [this] { cmdViewPet_Click(); };
    cmdClosePetInfo->onClick = [this] { cmdClosePetInfo_Click(); };
    cmdOk->onClick = [this] { cmdOk_Click(); };
}

void frmPlayerInfo::Form_Load()
{
    NotInGuild();
    picPetInfo->hide();
    platform::placeTw(picPetInfo, staff_at::picPetInfo);
}

// Frees the slot in the staff window table, as the short window does in its own table.
void frmPlayerInfo::Form_Unload(int&)
{
    PlayerInfoInUse[getIndex()] = 0;
}

void frmPlayerInfo::InGuild(const std::string& guildName)
{
    lblGuildName->setText(platform::toUnicode("Guild: " + guildName));
    lblGuildName->show();
    // With the guild line shown the stats panel moves 240 twips lower (480 to 720) and the window
    // grows from 6540 to 6810; NotInGuild undoes both. designHeight_ keeps the height for
    // showEvent.
    designHeight_ = 6810;
    setHeight(designHeight_);
    picStats->move(0, platform::tw(720));
}

void frmPlayerInfo::NotInGuild()
{
    lblGuildName->hide();
    designHeight_ = 6540;
    setHeight(designHeight_);
    picStats->move(0, platform::tw(480));
}

// Applies the stored height again after the base class has handled the show, so the last guild
// call decides the height of a window shown later.
void frmPlayerInfo::showEvent(QShowEvent* e)
{
    PlayerInfoWindow::showEvent(e);
    setHeight(designHeight_);
}

// Six actions for any access; an access above 4 adds Kill, Poison and Change PK Status. The first
// entry is selected.
void frmPlayerInfo::fillActions(std::int32_t access)
{
    cmbActions->Clear();
    for (const char* action : {"Put to sleep.", "Kick", "Ban", "Add/Remove Voice", "Warp me to", "Warp to me"})
        cmbActions->AddItem(QString::fromLatin1(action));
    if (access > 4)
        for (const char* action : {"Kill", "Poison", "Change PK Status"})
            cmbActions->AddItem(QString::fromLatin1(action));
    cmbActions->setListIndex(0);
}

// The caption joins both names with "/"; the trimmed player name is kept alone for the requests
// cmdDo sends.
void frmPlayerInfo::showPlayer(const std::string& shownName, const std::string& player)
{
    lblName->setText(platform::toUnicode(shownName + "/" + player));
    player_ = std::string(platform::trimBlanks(player));
}

void frmPlayerInfo::cmdDo_Click()
{
    // Kept apart from the caption, whose first name may itself hold a "/".
    const std::string& name = player_;
    if (name.empty())
        return;
    const QString action = cmbActions->Text();
    // The three high-staff actions are checked again against the player's own access here, not the
    // value fillActions was given. An unknown caption sends nothing, and Kick and Ban go with an
    // empty second argument.
    const bool highStaff = GetPlayerAccess(MyIndex) > 4;
    if (action == QLatin1String("Put to sleep."))
        SendAdminSleep(name);
    else if (action == QLatin1String("Kick"))
        SendKickPlayer(name, "");
    else if (action == QLatin1String("Ban"))
        SendBanPlayer(name, "");
    else if (action == QLatin1String("Add/Remove Voice"))
        SendPlayerVoice(name);
    else if (action == QLatin1String("Warp me to"))
        SendWarpMeTo(name);
    else if (action == QLatin1String("Warp to me"))
        SendWarpToMe(name);
    else if (highStaff && action == QLatin1String("Kill"))
        SendAdminKill(name);
    else if (highStaff && action == QLatin1String("Poison"))
        SendAdminPoison(name);
    else if (highStaff && action == QLatin1String("Change PK Status"))
        SendAdminPk(name);
}

// raise puts the pet frame above picStats, which it overlaps.
void frmPlayerInfo::cmdViewPet_Click()
{
    picPetInfo->show();
    picPetInfo->raise();
}

void frmPlayerInfo::cmdClosePetInfo_Click()
{
    picPetInfo->hide();
}

void frmPlayerInfo::cmdOk_Click()
{
    platform::unloadForm(this);
}

} // namespace velmora
