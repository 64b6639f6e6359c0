#include "client/ui/social/frmPlayerInfo.h"

#include "client/net/modStaffRequests.h"
#include "client/records/PlayerRecords.h"
#include "client/ui/game/modSpritePictures.h"
#include "client/ui/social/MailControls.h"
#include "client/ui/social/SocialControls.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/StateReset.h"
#include "platform/ui/Twips.h"

#include <QLabel>

namespace velmora {

using namespace mail;

Table<QPointer<frmPlayerInfo>, 0> PlayerInfoForms;
Table<std::uint8_t, 0> PlayerInfoInUse;
Table<QPointer<frmPlayerInfoNorm>, 0> PlayerInfoNormForms;
Table<std::uint8_t, 0> PlayerInfoNormInUse;
VELMORA_STATE_RESET(frmPlayerInfo, PlayerInfoForms, PlayerInfoInUse, PlayerInfoNormForms, PlayerInfoNormInUse);

void ResetPlayerInfoTables()
{
    PlayerInfoForms.resetToOne();
    PlayerInfoInUse.resetToOne();
    PlayerInfoNormForms.resetToOne();
    PlayerInfoNormInUse.resetToOne();
}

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

const char* const kDuelNames[5] = {"lblDuelWins", "lblDuelLosses", "lblDuelDraws", "lblDuelForfeits",
                                   "lblDuelDisconnects"};
const char* const kDuelCaptions[5] = {"Wins", "Losses", "Draws", "Forfeits", "Disconnects"};

// A caption and, beside it, the value label; returns the value label.
QLabel* field(QWidget* parent, const char* caption, const char* name, int l, int t, int captionW, int valueW)
{
    mailLabel(parent, (std::string(name) + "Caption").c_str(), caption, l, t, captionW);
    return mailLabel(parent, name, "", l + captionW, t, valueW);
}

} // namespace

void PlayerInfoWindow::makeDuelLabels(QWidget* parent, int left, int top)
{
    for (int d = 0; d < 5; ++d) {
        const int col = d % 3, row = d / 3;
        duelLabels[std::size_t(d)] =
            field(parent, kDuelCaptions[d], kDuelNames[d], left + col * 1860, top + row * 285, 1140, 660);
    }
}

void PlayerInfoWindow::setDuels(const std::array<std::string, 5>& duels)
{
    for (std::size_t d = 0; d < duels.size(); ++d)
        duelLabels[d]->setText(platform::toUnicode(duels[d]));
}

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
    lblName = mailLabel(this, "lblName", "", 120, 120, 4500);
    lblName->setFont(titleFont());
    lblGuildName = mailLabel(this, "lblGuildName", "", 120, 450, 4500);
    picSprite = social::picture(this, "picSprite", twRect(5160, 120, 480, 480));
    txtIPAddress = new platform::TextBox(this);
    txtIPAddress->setObjectName(QStringLiteral("txtIPAddress"));
    txtIPAddress->setGeometry(twRect(120, 840, 5520, 300));
    txtIPAddress->setReadOnly(true);
    QPalette red = txtIPAddress->palette();
    red.setColor(QPalette::Base, Qt::black);
    red.setColor(QPalette::Text, QColor(255, 0, 0));
    txtIPAddress->setPalette(red);
    makeDuelLabels(this, 120, 1320);
    cmdOk = mailButton(this, "cmdOk", "Close", 4560, 2460, 1080);
    tmrSprite = new platform::Timer(this, 50, true);
    tmrSprite->onTick = [this] { tmrSprite_Timer(); };
    cmdOk->onClick = [this] { platform::unloadForm(this); };
}

void frmPlayerInfoNorm::Form_Load()
{
    NotInGuild();
}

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
    setWidth(6000);
    dressMailWindow(this);
    lblName = mailLabel(this, "lblName", "", 120, 120, 4800);
    lblName->setFont(titleFont());
    lblGuildName = mailLabel(this, "lblGuildName", "", 120, 420, 4800);
    picSprite = social::picture(this, "picSprite", twRect(5340, 60, 480, 480));

    picStats = new QWidget(this);
    picStats->setObjectName(QStringLiteral("picStats"));
    picStats->setGeometry(twRect(0, 480, 6000, 5940));
    QWidget* s = picStats;
    lblIP = field(s, "IP:", "lblIP", 120, 60, 480, 3000);
    mailLabel(s, "lblOtherCharsCaption", "Also on as:", 120, 360, 2700);
    lstOtherChars = new platform::ListBox(s);
    lstOtherChars->setObjectName(QStringLiteral("lstOtherChars"));
    lstOtherChars->setGeometry(twRect(120, 660, 2700, 840));
    mailLabel(s, "lblPartyCaption", "Partied with:", 3060, 360, 2700);
    lstParty = new platform::ListBox(s);
    lstParty->setObjectName(QStringLiteral("lstParty"));
    lstParty->setGeometry(twRect(3060, 660, 2760, 840));
    lblActionTime = field(s, "Last Action:", "lblActionTime", 120, 1560, 1380, 4320);
    lblCurrentTime = field(s, "(currently):", "lblCurrentTime", 120, 1845, 1380, 4320);
    mailLabel(s, "lblMapCaption", "Map:", 120, 2130, 600);
    lblMapNum = mailLabel(s, "lblMapNum", "", 720, 2130, 600);
    lblMapName = mailLabel(s, "lblMapName", "", 1380, 2130, 4440);
    constexpr int kStatsTop = 2460, kRow = 285, kLeft = 120, kRight = 3060;
    lblLevel = field(s, "LVL:", "lblLevel", kLeft, kStatsTop, 600, 2160);
    lblExp = field(s, "EXP:", "lblExp", kLeft, kStatsTop + kRow, 600, 2160);
    lblHP = field(s, "HP:", "lblHP", kLeft, kStatsTop + 2 * kRow, 600, 2160);
    lblMP = field(s, "MP:", "lblMP", kLeft, kStatsTop + 3 * kRow, 600, 2160);
    lblSTR = field(s, "STR:", "lblSTR", kLeft, kStatsTop + 4 * kRow, 600, 2160);
    lblDEF = field(s, "DEF:", "lblDEF", kLeft, kStatsTop + 5 * kRow, 600, 2160);
    lblMagi = field(s, "MGI:", "lblMagi", kRight, kStatsTop, 900, 1860);
    lblSpeed = field(s, "SPD:", "lblSpeed", kRight, kStatsTop + kRow, 900, 1860);
    lblCrit = field(s, "Crit %:", "lblCrit", kRight, kStatsTop + 2 * kRow, 900, 1860);
    lblBlock = field(s, "Blk %:", "lblBlock", kRight, kStatsTop + 3 * kRow, 900, 1860);
    lblPKs = field(s, "PKs:", "lblPKs", kRight, kStatsTop + 4 * kRow, 900, 1860);
    lblMoral = field(s, "Moral:", "lblMoral", kRight, kStatsTop + 5 * kRow, 900, 1860);
    auto* duels = new platform::Frame(QStringLiteral("Duels"), s);
    duels->setObjectName(QStringLiteral("fraDuels"));
    duels->setGeometry(twRect(120, 4260, 5700, 870));
    makeDuelLabels(duels, 120, 270);
    lblPetName = field(s, "Pet:", "lblPetName", 120, 5190, 480, 3840);
    cmdViewPet = mailButton(s, "cmdViewPet", "<= View", 4680, 5160, 1140, 330);
    cmbActions = new platform::ComboBox(s);
    cmbActions->setObjectName(QStringLiteral("cmbActions"));
    cmbActions->setGeometry(twRect(120, 5550, 2700, 330));
    cmdDo = mailButton(s, "cmdDo", "<= Do", 2880, 5550, 960, 330);
    cmdOk = mailButton(s, "cmdOk", "Close", 4740, 5550, 1080, 330);

    picPetInfo = new platform::Frame(QStringLiteral("Pet Info"), this);
    picPetInfo->setObjectName(QStringLiteral("picPetInfo"));
    picPetInfo->setGeometry(twRect(360, 600, 3600, 1200));
    picPetInfo->setAutoFillBackground(true);
    lblPetMap = field(picPetInfo, "Map:", "lblPetMap", 120, 300, 720, 2400);
    lblPetVisible = field(picPetInfo, "Visible: ", "lblPetVisible", 120, 630, 1020, 1200);
    cmdClosePetInfo = mailButton(picPetInfo, "cmdClosePetInfo", "X", 3180, 240, 330, 330);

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
    picPetInfo->setGeometry(twRect(360, 600, 3600, 1200));
}

void frmPlayerInfo::Form_Unload(int&)
{
    PlayerInfoInUse[getIndex()] = 0;
}

void frmPlayerInfo::InGuild(const std::string& guildName)
{
    lblGuildName->setText(platform::toUnicode("Guild: " + guildName));
    lblGuildName->show();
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

void frmPlayerInfo::showEvent(QShowEvent* e)
{
    PlayerInfoWindow::showEvent(e);
    setHeight(designHeight_);
}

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

void frmPlayerInfo::cmdDo_Click()
{
    // The target is the caption's piece after its first "/" (the caption is the two names "/"-joined), up to
    // any further "/", once the caption is trimmed of blanks: "acct/Bram  " acts on "Bram".
    const std::string caption(platform::trimBlanks(platform::fromUnicode(lblName->text())));
    const std::size_t from = caption.find('/');
    if (from == std::string::npos)
        return;
    const std::size_t to = caption.find('/', from + 1);
    const std::string name = caption.substr(from + 1, to == std::string::npos ? std::string::npos : to - from - 1);
    const QString action = cmbActions->Text();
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
