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
#include "client/ui/game/PanelLook.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/modQuests.h"
#include "client/ui/guild/frmGuildBuy.h"
#include "client/ui/guild/modGuild.h"
#include "client/ui/social/ListLines.h"
#include "client/ui/social/ctrlDiceRoll.h"
#include "client/ui/social/ctrlParty.h"
#include "client/ui/social/frmWhoOnline.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/Colors.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/MsgBox.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace velmora {

namespace {

namespace gl = game_layout;
namespace build = platform::build;
using namespace panel_look;

// The game window as platform::forms::get returns it; the free functions below have no this and
// reach the window's widgets through it.
frmMainVelmora& game()
{
    return platform::forms::get<frmMainVelmora>();
}

// The duel links' ink, the same in every state.
void inDuelInk(QWidget* link, QRgb bgr)
{
    // Sets one steady colour, built from a BGR value, for every state of the link; the hover
    // handlers below switch a link between kDuelLinkHovered and kDuelLink.
    platform::setInk(link, platform::steady(platform::colorFromBgr(bgr)));
}

} // namespace

// Builds the widgets of every social panel; their contents come later from the server-driven
// functions and the click handlers below.
void frmMainVelmora::buildSocialPanels()
{
    // Quests.
    dressPanel(picQuests, "picQuests");
    lblQuests = build::clickLabel(picQuests, gl::QuestsTitle.name, gl::QuestsTitle.caption,
                                  twipsOf(gl::QuestsTitle.rect), titleLook({.align = Qt::AlignCenter}));
    // A line of this list maps to a quest slot through QuestListSlots[line + 1], as
    // lstQuests_Click and cmdAbandonQuest_Click read it.
    lstQuests = build::listBox(picQuests, "lstQuests", twipsOf(gl::QuestList));
    lstQuests->setFont(platform::bitmapUiFont(platform::BitmapUiFont::Caption));
    txtQuest = new QPlainTextEdit(picQuests);
    build::place(txtQuest, "txtQuest", twipsOf(gl::QuestText));
    txtQuest->setReadOnly(true);
    txtQuest->setFont(platform::bitmapUiFont(platform::BitmapUiFont::Caption));
    txtQuest->setFocusPolicy(Qt::NoFocus);
    txtQuest->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    makeCommandPlates(picQuests, {{&cmdAbandonQuest, gl::AbandonQuest}, {&cmdQuestsClose, gl::QuestsClose}});

    // Duel: the challenge, and over it the running duel.
    dressPanel(picDuel, "picDuel");
    dressPanel(picDueling, "picDuel");
    // The duel box's lines and links are written in the title font.
    const QFont titleFont = platform::bitmapUiFont(platform::BitmapUiFont::Title);
    const build::TextLook line = captionLook({.align = Qt::AlignHCenter | Qt::AlignVCenter, .font = titleFont});
    const build::TextLook link{.align = Qt::AlignCenter, .font = titleFont};
    lblDuel = build::label(picDuel, "lblDuel", QStringLiteral("Duel Challenge"), twipsOf(gl::DuelHeading), line);
    lblDuelName = build::label(picDuel, "lblDuelName", {}, twipsOf(gl::DuelName), line);
    lblDuelAccept = build::clickLabel(picDuel, "lblDuelAccept", QStringLiteral("Accept"), twipsOf(gl::DuelLeft), link);
    lblDuelDecline =
        build::clickLabel(picDuel, "lblDuelDecline", QStringLiteral("Decline"), twipsOf(gl::DuelRight), link);
    // The running-duel box uses the same four rects as the challenge box, so Draw and Forfeit sit
    // where Accept and Decline do.
    Label18 = build::label(picDueling, "Label18", QStringLiteral("Dueling"), twipsOf(gl::DuelHeading), line);
    lblDuelingPlayerName = build::label(picDueling, "lblDuelingPlayerName", {}, twipsOf(gl::DuelName), line);
    lblDuelDraw = build::clickLabel(picDueling, "lblDuelDraw", QStringLiteral("Draw"), twipsOf(gl::DuelLeft), link);
    lblDuelForfeit =
        build::clickLabel(picDueling, "lblDuelForfeit", QStringLiteral("Forfeit"), twipsOf(gl::DuelRight), link);
    // Raised to the top of the stack so that when ShowRunningDuel shows both boxes, the running
    // duel is the one drawn over the challenge.
    static_cast<QWidget*>(picDueling)->raise();

    // Party: the party control fills the well.
    dressPanel(picParty, "picParty");
    lblParty = build::clickLabel(picParty, gl::PartyTitle.name, gl::PartyTitle.caption, twipsOf(gl::PartyTitle.rect),
                                 titleLook({.align = Qt::AlignCenter}));
    makeCommandPlates(
        picParty, {{&lblPartyKick, gl::PartyKick}, {&lblPartyLeave, gl::PartyLeave}, {&lblPartyClose, gl::PartyClose}});
    ctrlParty = new velmora::ctrlParty(picParty);
    build::place(ctrlParty, "ctrlParty", twipsOf(gl::PartyRows));
    // The control's selection is kept in PartySelectedPlayer, which lblPartyKick_Click sends and
    // RefreshPartyPanel hands back to the control.
    ctrlParty->onSelect = [this](std::int32_t player) { PartySelectedPlayer = player; };

    // The first dice-roll prompt, hidden until a roll is offered.
    DiceRolls.push_back(new ctrlDiceRoll(this));
    // The prompt keeps the geometry its constructor gave it; that pixel rect is converted to twips
    // and registered under "DiceRolls", index 0.
    build::place(DiceRolls.front(), {"DiceRolls", 0}, platform::RectTw::fromPixels(DiceRolls.front()->geometry()));
    DiceRolls.front()->hide();

    // The guild-shop tag.
    lightText(lblGuildShop);

    // The password prompt.
    dressPanel(picPassword, "picPassword");
    // A caption, not a link.
    lblpasstitle = build::clickLabel(picPassword, "lblpasstitle", QStringLiteral("Password:"), twipsOf(gl::PassTitle),
                                     titleLook({.pointer = build::Pointer::Parent}));
    makeCommandPlates(picPassword, {{&lblPassOK, gl::PassOk}, {&lblPassCancel, gl::PassCancel}});
}

// Quest panel.

void frmMainVelmora::lstQuests_Click()
{
    // ListIndex counts from 0 and is negative with no line chosen, while QuestListSlots counts
    // from 1, hence line + 1.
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
    // The quest is read before the modal question so that the answer can be checked against it
    // afterwards.
    const std::int32_t quest = GetPlayerQuestNum(MyIndex, slot);
    if (slot < 1 || quest < 1)
        return;
    if (platform::MsgBox(QStringLiteral("Are you sure you wish to completely abandon all progress on that quest?"),
                         platform::MsgButtons::YesNo, platform::MsgIcon::None,
                         QStringLiteral("Velmora")) != platform::MsgResult::Yes)
        return;
    // Sends only if the slot still holds the quest the player confirmed: with slot 3 holding quest
    // 17 when chosen, a server message that moved quest 17 away while the box was open means
    // nothing is sent.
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
    // Hides the running-duel box so that Accept and Decline are what the player sees.
    auto& g = game();
    g.lblDuelName->setText(platform::toUnicode(GetPlayerName(challenger)));
    g.picDueling->hide();
    g.picDuel->show();
}

void ShowRunningDuel(std::int32_t opponent)
{
    // Both boxes are shown; the running duel lies over the challenge.
    auto& g = game();
    g.lblDuelingPlayerName->setText(platform::toUnicode(GetPlayerName(opponent)));
    g.picDueling->show();
    g.picDuel->show();
}

void EndDuelView()
{
    // Only picDuel is hidden; the Draw caption is reset so that the next duel starts with "Draw"
    // rather than a leftover "Cancel Draw".
    auto& g = game();
    g.picDuel->hide();
    g.lblDuelDraw->setCaption(QStringLiteral("Draw"));
}

void frmMainVelmora::lblDuelAccept_Click()
{
    // In both answers the box is hidden before the answer is sent.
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
    // The same false-flag message goes out on every click, offering and cancelling alike; only the
    // caption tracks which of the two it was.
    SendDuelEnd(false);
    lblDuelDraw->setCaption(lblDuelDraw->Caption() == QLatin1String("Draw") ? QStringLiteral("Cancel Draw")
                                                                             : QStringLiteral("Draw"));
}

void frmMainVelmora::lblDuelForfeit_Click()
{
    // The true flag is what tells this end from the Draw link's.
    SendDuelEnd(true);
}

void frmMainVelmora::duelLabel_MouseMove(platform::ClickLabel* label)
{
    // Only the hovered link changes; moving onto the box itself restores the normal ink of both
    // links, which ends the hover.
    inDuelInk(label, kDuelLinkHovered);
}

void frmMainVelmora::picDuel_MouseMove()
{
    inDuelInk(lblDuelAccept, kDuelLink);
    inDuelInk(lblDuelDecline, kDuelLink);
}

void frmMainVelmora::picDueling_MouseMove()
{
    inDuelInk(lblDuelDraw, kDuelLink);
    inDuelInk(lblDuelForfeit, kDuelLink);
}

// Party panel.

void RefreshPartyPanel()
{
    // Every row is rebuilt: row r (from 1) reads PartyMembers[r] and fills PartyRows[r - 1]; a
    // missing or absent member leaves the row empty.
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
    // Kick is offered only when IsPartyLeader is exactly 1.
    g.lblPartyKick->setVisible(IsPartyLeader == 1);
    // The control gets the previous selection, and whatever it returns becomes the new one.
    g.PartySelectedPlayer = g.ctrlParty->Show(g.PartyRows, g.PartySelectedPlayer);
}

void frmMainVelmora::lblPartyKick_Click()
{
    // 0 means no player is selected, so nothing is sent.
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
    // When the held guild is in the list, the trimmed caption is compared with that guild's tag: a
    // different tag asks the server and a matching one opens the shop. With no held guild, a guild
    // map asks the server; any other map opens the shop with what is held.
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
    // The flag routes OK and Cancel to the chat-room messages; without it, OK answers a password
    // tile and Cancel sends nothing.
    ChatRoomPasswordPrompt = true;
    g.picPassword->show();
    g.txtPassword->setFocus();
}

void frmMainVelmora::lblPassOK_Click()
{
    // The box is hidden, then read, then cleared, so that the next prompt opens empty.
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
    // The typed text is cleared on cancel as well.
    txtPassword->setText(QString());
    if (ChatRoomPasswordPrompt) {
        ChatRoomPasswordPrompt = false;
        SendCancelChatRoomPassword();
    }
}

void frmMainVelmora::txtPassword_KeyPress(int& keyAscii)
{
    constexpr int kReturn = 13;
    // Only Return (13) counts; every other key is typed into the box.
    if (keyAscii != kReturn)
        return;
    keyAscii = 0; // not typed into the box
    lblPassOK_Click();
}

void ShowWhoOnlineStaffTools()
{
    auto& w = platform::forms::get<frmWhoOnline>();
    const std::int32_t access = GetPlayerAccess(MyIndex);
    // Access 1 shows kick; 2 adds the six tools below; 4 adds kill and lightning. For example,
    // access 3 shows kick and the six tools but neither kill nor lightning.
    w.imgWOkick->setVisible(access >= 1);
    for (QWidget* staff : {w.imgWOjail, w.imgWOtimeout, w.imgWOban, w.imgWOvoice, w.imgWOWarpTo, w.imWOWarpToMe})
        staff->setVisible(access >= 2);
    for (QWidget* deaths : {w.imgWOkill, w.imgWOLightning})
        deaths->setVisible(access >= 4);
}

void RemoveWhoOnlineEntry(std::int32_t index)
{
    // Removes the line at index and moves the lines after it up.
    list_lines::RemoveLineShifting(*platform::forms::get<frmWhoOnline>().lstWhoOnline, index);
}

} // namespace velmora
