// The game window's small social panels: the quest panel, the duel box, the party panel, the guild-shop tag and
// the password prompt over the play field. The server's messages open and fill most of them; these handlers
// send the player's answers.
#include "client/core/modGameLoop.h"
#include "client/net/modActionRequests.h"
#include "client/net/modChatRequests.h"
#include "client/net/modSocialRequests.h"
#include "client/records/MapRecords.h"
#include "client/records/PartyRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/SocialRecords.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/frmMainVelmoraControls.h"
#include "client/ui/game/modQuests.h"
#include "client/ui/guild/frmGuildBuy.h"
#include "client/ui/guild/modGuild.h"
#include "client/ui/social/ctrlDiceRoll.h"
#include "client/ui/social/ListLines.h"
#include "client/ui/social/ctrlParty.h"
#include "client/ui/social/frmWhoOnline.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/Colors.h"
#include "platform/ui/MsgBox.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace velmora {

namespace {

namespace gl = game_layout;
using namespace game_controls;

constexpr QRgb kDuelLink = 0x956831;        // BGR as designed: RGB 49, 104, 149
constexpr QRgb kDuelLinkHovered = 0xDCB498; // RGB 152, 180, 220

frmMainVelmora& game()
{
    return platform::forms::get<frmMainVelmora>();
}

void setFore(QWidget* w, QRgb bgr)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, platform::colorFromBgr(bgr));
    w->setPalette(p);
}

QLabel* duelLine(QWidget* parent, const char* name, const gl::Rect& place, const QString& text = {})
{
    QLabel* l = caption(parent, name, rectOf(place), Qt::AlignHCenter, text);
    l->setFont(platform::bitmapUiFont(platform::BitmapUiFont::Title));
    return l;
}

platform::ClickLabel* duelLink(QWidget* parent, const char* name, const gl::Rect& place, const char* text)
{
    auto* l = new platform::ClickLabel(QString::fromLatin1(text), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(rectOf(place));
    l->setFont(platform::bitmapUiFont(platform::BitmapUiFont::Title));
    l->setAlignment(Qt::AlignCenter);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

QPlainTextEdit* readOnlyText(QWidget* parent, const char* name, const gl::Rect& place)
{
    auto* t = new QPlainTextEdit(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setGeometry(rectOf(place));
    t->setReadOnly(true);
    t->setFont(platform::bitmapUiFont(platform::BitmapUiFont::Caption));
    t->setFocusPolicy(Qt::NoFocus);
    return t;
}

} // namespace

void frmMainVelmora::buildSocialPanels()
{
    // Quests.
    dressPanel(picQuests, "picQuests");
    lblQuests = panelTitle(picQuests, gl::QuestsTitle.name, gl::QuestsTitle.caption, gl::QuestsTitle.rect.w,
                           gl::QuestsTitle.rect.h);
    lstQuests = new platform::ListBox(picQuests);
    lstQuests->setObjectName(QStringLiteral("lstQuests"));
    lstQuests->setGeometry(rectOf(gl::QuestList));
    lstQuests->setFont(platform::bitmapUiFont(platform::BitmapUiFont::Caption));
    txtQuest = readOnlyText(picQuests, "txtQuest", gl::QuestText);
    txtQuest->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    cmdAbandonQuest = command(picQuests, gl::AbandonQuest);
    cmdQuestsClose = command(picQuests, gl::QuestsClose);

    // Duel: the challenge, and over it the running duel.
    dressPanel(picDuel, "picDuel");
    dressPanel(picDueling, "picDuel");
    lblDuel = duelLine(picDuel, "lblDuel", gl::DuelHeading, QStringLiteral("Duel Challenge"));
    lblDuelName = duelLine(picDuel, "lblDuelName", gl::DuelName);
    lblDuelAccept = duelLink(picDuel, "lblDuelAccept", gl::DuelLeft, "Accept");
    lblDuelDecline = duelLink(picDuel, "lblDuelDecline", gl::DuelRight, "Decline");
    Label18 = duelLine(picDueling, "Label18", gl::DuelHeading, QStringLiteral("Dueling"));
    lblDuelingPlayerName = duelLine(picDueling, "lblDuelingPlayerName", gl::DuelName);
    lblDuelDraw = duelLink(picDueling, "lblDuelDraw", gl::DuelLeft, "Draw");
    lblDuelForfeit = duelLink(picDueling, "lblDuelForfeit", gl::DuelRight, "Forfeit");
    static_cast<QWidget*>(picDueling)->raise();

    // Party: the party control fills the well.
    dressPanel(picParty, "picParty");
    lblParty = panelTitle(picParty, gl::PartyTitle.name, gl::PartyTitle.caption, gl::PartyTitle.rect.w,
                          gl::PartyTitle.rect.h);
    lblPartyKick = command(picParty, gl::PartyKick);
    lblPartyLeave = command(picParty, gl::PartyLeave);
    lblPartyClose = command(picParty, gl::PartyClose);
    ctrlParty = new velmora::ctrlParty(picParty);
    ctrlParty->setGeometry(rectOf(gl::PartyRows));
    ctrlParty->onSelect = [this](std::int32_t player) { PartySelectedPlayer = player; };

    // The first dice-roll prompt, hidden until a roll is offered.
    DiceRolls.push_back(new ctrlDiceRoll(this));
    DiceRolls.front()->setObjectName(QStringLiteral("DiceRolls"));
    DiceRolls.front()->setProperty("index", 0);
    DiceRolls.front()->hide();

    // The guild-shop tag.
    lblGuildShop->setTextFormat(Qt::PlainText); // a guild's acronym
    lblGuildShop->setCursor(Qt::PointingHandCursor);
    lightText(lblGuildShop);
    imgGuildShop->setCursor(Qt::PointingHandCursor);

    // The password prompt.
    dressPanel(picPassword, "picPassword");
    lblpasstitle = new platform::ClickLabel(QStringLiteral("Password:"), picPassword);
    lblpasstitle->setObjectName(QStringLiteral("lblpasstitle"));
    lblpasstitle->setGeometry(rectOf(gl::PassTitle));
    lblpasstitle->setFont(platform::bitmapUiFont(platform::BitmapUiFont::Title));
    setInk(lblpasstitle, kTitleInk);
    lblPassOK = command(picPassword, gl::PassOk);
    lblPassCancel = command(picPassword, gl::PassCancel);
}

// Quest panel.

void frmMainVelmora::lstQuests_Click()
{
    const int line = lstQuests->ListIndex();
    if (line >= 0)
        ShowQuestDetails(QuestListSlots[line + 1]);
}

void frmMainVelmora::cmdAbandonQuest_Click()
{
    const int line = lstQuests->ListIndex();
    if (line < 0)
        return;
    // The slot and its quest as the player chose them: a quest message while the question is open may change
    // the list or the slot.
    const std::int32_t slot = QuestListSlots[line + 1];
    const std::int32_t quest = GetPlayerQuestNum(MyIndex, slot);
    if (slot < 1 || quest < 1)
        return;
    if (platform::MsgBox(QStringLiteral("Are you sure you wish to completely abandon all progress on that quest?"),
                         platform::MsgButtons::YesNo, platform::MsgIcon::None,
                         QStringLiteral("Velmora")) != platform::MsgResult::Yes)
        return;
    if (GetPlayerQuestNum(MyIndex, slot) == quest)
        SendAbandonQuest(slot);
}

void frmMainVelmora::cmdQuestsClose_Click()
{
    picQuests->hide();
}

// Duel box.

void ShowDuelChallenge(std::int32_t challenger)
{
    auto& g = game();
    g.lblDuelName->setText(platform::toUnicode(GetPlayerName(challenger)));
    g.picDueling->hide();
    g.picDuel->show();
}

void ShowRunningDuel(std::int32_t opponent)
{
    auto& g = game();
    g.lblDuelingPlayerName->setText(platform::toUnicode(GetPlayerName(opponent)));
    g.picDueling->show();
    g.picDuel->show();
}

void EndDuelView()
{
    auto& g = game();
    g.picDuel->hide();
    g.lblDuelDraw->setCaption(QStringLiteral("Draw"));
}

void frmMainVelmora::lblDuelAccept_Click()
{
    picDuel->hide();
    SendDuelAnswer(true);
}

void frmMainVelmora::lblDuelDecline_Click()
{
    picDuel->hide();
    SendDuelAnswer(false);
}

void frmMainVelmora::lblDuelDraw_Click()
{
    SendDuelEnd(false);
    lblDuelDraw->setCaption(lblDuelDraw->Caption() == QLatin1String("Draw") ? QStringLiteral("Cancel Draw")
                                                                             : QStringLiteral("Draw"));
}

void frmMainVelmora::lblDuelForfeit_Click()
{
    SendDuelEnd(true);
}

void frmMainVelmora::duelLabel_MouseMove(platform::ClickLabel* label)
{
    setFore(label, kDuelLinkHovered);
}

void frmMainVelmora::picDuel_MouseMove()
{
    setFore(lblDuelAccept, kDuelLink);
    setFore(lblDuelDecline, kDuelLink);
}

void frmMainVelmora::picDueling_MouseMove()
{
    setFore(lblDuelDraw, kDuelLink);
    setFore(lblDuelForfeit, kDuelLink);
}

// Party panel.

void RefreshPartyPanel()
{
    auto& g = game();
    for (int row = 1; row <= static_cast<int>(g.PartyRows.size()); ++row) {
        PartyPanelRow& shown = g.PartyRows[std::size_t(row - 1)];
        shown = {};
        if (PartyMembers.contains(row) && PartyMembers[row].Present != 0) {
            const PartyMemberRecord& member = PartyMembers[row];
            // The whole player number: a member above 255 is still the one kicked.
            shown = {member.Name, member.Location, member.PlayerIndex};
        }
    }
    g.lblPartyKick->setVisible(IsPartyLeader == 1);
    g.PartySelectedPlayer = g.ctrlParty->Show(g.PartyRows, g.PartySelectedPlayer);
}

void frmMainVelmora::lblPartyKick_Click()
{
    if (PartySelectedPlayer != 0)
        SendPartyKick(PartySelectedPlayer);
}

void frmMainVelmora::lblPartyLeave_Click()
{
    SendLeaveParty(); // the panel changes with the server's party messages
}

void frmMainVelmora::lblPartyClose_Click()
{
    picParty->hide();
}

// The guild-shop tag.

void frmMainVelmora::lblGuildShop_Click()
{
    // A guild number outside the guild list means no guild.
    const std::int32_t held = BrowsedGuildShop.GuildIndex;
    if (GuildList.contains(held)) {
        const std::string tag(platform::trimBlanks(platform::fromUnicode(lblGuildShop->Caption())));
        if (tag != GuildTag(held)) {
            SendRequestGuildShop(); // the offers held are another guild's: ask for this one's
            return;
        }
        ShowGuildShop();
        ShowGuildBuyWindow();
        return;
    }
    if (CurrentMap.Guild != 0) {
        SendRequestGuildShop();
        return;
    }
    ShowGuildShop();
    ShowGuildBuyWindow();
}

// The password prompt.

void OpenChatRoomPasswordPrompt()
{
    auto& g = game();
    ChatRoomPasswordPrompt = true;
    g.picPassword->show();
    g.txtPassword->setFocus();
}

void frmMainVelmora::lblPassOK_Click()
{
    picPassword->hide();
    const std::string typed = platform::fromUnicode(txtPassword->Text()); // as typed, also when empty
    if (ChatRoomPasswordPrompt) {
        ChatRoomPasswordPrompt = false;
        SendChatRoomPassword(typed);
    } else {
        SendPasswordTilePassword(typed);
    }
    txtPassword->setText(QString());
}

void frmMainVelmora::lblPassCancel_Click()
{
    picPassword->hide();
    txtPassword->setText(QString());
    if (ChatRoomPasswordPrompt) {
        ChatRoomPasswordPrompt = false;
        SendCancelChatRoomPassword();
    }
}

void frmMainVelmora::txtPassword_KeyPress(int& keyAscii)
{
    constexpr int kReturn = 13;
    if (keyAscii != kReturn)
        return;
    keyAscii = 0; // not typed into the box
    lblPassOK_Click();
}

void ShowWhoOnlineStaffTools()
{
    auto& w = platform::forms::get<frmWhoOnline>();
    const std::int32_t access = GetPlayerAccess(MyIndex);
    w.imgWOkick->setVisible(access >= 1);
    for (QWidget* staff : {w.imgWOjail, w.imgWOtimeout, w.imgWOban, w.imgWOvoice, w.imgWOWarpTo, w.imWOWarpToMe})
        staff->setVisible(access >= 2);
    for (QWidget* deaths : {w.imgWOkill, w.imgWOLightning})
        deaths->setVisible(access >= 4);
}

void RemoveWhoOnlineEntry(std::int32_t index)
{
    list_lines::RemoveLineShifting(*platform::forms::get<frmWhoOnline>().lstWhoOnline, index);
}

} // namespace velmora
