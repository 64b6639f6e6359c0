// The NPC conversation box over the play field and the top-players panel; and the wiring of the panels' own
// controls to their handlers.
#include "client/net/modPlayRequests.h"
#include "client/records/ContentRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/ui/game/PanelLook.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/modQuests.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/Colors.h"
#include "platform/ui/ControlBuilders.h"

#include <QPlainTextEdit>

namespace velmora {

namespace {

namespace gl = game_layout;
namespace build = platform::build;
using namespace panel_look;

// Returns the frmMainVelmora form from platform::forms::get; the free functions below reach the
// window's controls through it.
frmMainVelmora& game()
{
    return platform::forms::get<frmMainVelmora>();
}

// Every "$player" (this case only) in `text` as `name`, in one pass: a name holding the word stays as it is.
std::string withPlayerName(const std::string& text, const std::string& name)
{
    static const std::string word = "$player";
    std::string out;
    std::size_t from = 0;
    // The search always runs over the source text, never over `out`, so a name that itself holds
    // "$player" is not expanded again. Example: "Hi $player!" with "Bo" finds the word at 3,
    // appends "Hi " and "Bo", moves `from` to 10 and finds nothing more.
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, from)) {
        out.append(text, from, at - from);
        out += name;
        from = at + word.size();
    }
    // The tail after the last match; with no match this is the whole text.
    out.append(text, from, std::string::npos);
    return out;
}

} // namespace

void ShowNpcConversation()
{
    auto& g = game();
    // ConvScriptNum and ConvMessageNum must already index a cached script and one of its messages.
    const ConvMessage& m = ConvCache[ConvScriptNum].Msgs[ConvMessageNum];
    // The statement is trimmed before the name is put in, so spaces inside a name are kept.
    g.lblNpcMsg->setText(platform::toUnicode(withPlayerName(m.Statement.trimmed(), GetPlayerName(MyIndex))));
    // Responses are indexed from 1 but the reply labels from 0, hence `i - 1`.
    for (int i = 1; i <= frmMainVelmora::kReplies; ++i) {
        const ConvResponseSlot& reply = m.Response[i];
        // A reply of only whitespace trims to empty and clears its line, the same as a reply whose
        // quest requirement is not met.
        const std::string text = reply.Text.trimmed();
        platform::ClickLabel* line = g.lblYourMsg[std::size_t(i - 1)];
        // An answer keeps its own number when one before it is not offered.
        if (!text.empty() && PlayerMeetsQuestRequirement(MyIndex, reply.QuestNum, reply.QuestLevel))
            line->setCaption(platform::toUnicode(std::to_string(i) + ". " + text));
        else
            line->setCaption(QString());
        // Every reply line gets the system highlight ink each time the box is shown, blank ones
        // included.
        platform::setInk(line, platform::steady(platform::colorFromOle(platform::kSystemHighlight)));
    }
    g.picNpcConvo->show();
    // ConvOpen is set only after the captions are written and the box is visible.
    ConvOpen = true;
}

void frmMainVelmora::buildTopPlayersPanel()
{
    // The panel is dressed before its children are created on it.
    dressPanel(picTopPlayers, "picTopPlayers");
    lblTopPlayers = build::clickLabel(picTopPlayers, gl::TopPlayersTitle.name, gl::TopPlayersTitle.caption,
                                      twipsOf(gl::TopPlayersTitle.rect), titleLook({.align = Qt::AlignCenter}));
    cmdTopPlayersType = build::dropDown(picTopPlayers, "cmdTopPlayersType", twipsOf(gl::TopPlayersType));
    cmdTopPlayersType->setFont(platform::bitmapUiFont(platform::BitmapUiFont::Caption));
    // Parented to the panel, so Qt deletes it with the panel.
    txtTopPlayerList = new QPlainTextEdit(picTopPlayers);
    build::place(txtTopPlayerList, "txtTopPlayerList", twipsOf(gl::TopPlayerList));
    txtTopPlayerList->setReadOnly(true);
    txtTopPlayerList->setFocusPolicy(Qt::NoFocus);
    // One place per line: long lines scroll sideways rather than wrap, and the box takes no focus
    // or edits.
    txtTopPlayerList->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtTopPlayerList->setFont(platform::bitmapUiFont(platform::BitmapUiFont::Caption));
    // Creates the close label as a command plate and stores its pointer in lblCloseTopPlayers.
    makeCommandPlates(picTopPlayers, {{&lblCloseTopPlayers, gl::CloseTopPlayers}});
}

void OpenTopPlayersPanel()
{
    auto& g = game();
    // Cleared first so that reopening the panel does not add the entries twice.
    g.cmdTopPlayersType->Clear();
    g.cmdTopPlayersType->AddItem(QStringLiteral("All"));
    // Classes 0 to ClassCount inclusive, so list index 0 is "All" and index c + 1 is class c. With
    // ClassCount 2 the list holds four entries, and cmdTopPlayersType_Click sends that index
    // unchanged.
    for (int c = 0; c <= ClassCount; ++c)
        g.cmdTopPlayersType->AddItem(platform::toUnicode(Classes[c].Name.trimmed()));
    g.cmdTopPlayersType->setListIndex(0); // a click on "All": the list is asked for
    g.picTopPlayers->show();
}

void ShowTopPlayers(const std::vector<std::string>& places)
{
    auto& g = game();
    // Always 25 lines: places past the 25th are dropped and missing ones leave just "n: ". With
    // two places the text is "1: a", "2: b", then "3: " to "25: ".
    constexpr int kPlaces = 25;
    std::string text;
    for (int n = 1; n <= kPlaces; ++n) {
        text += std::to_string(n) + ": ";
        if (std::size_t(n) <= places.size())
            text += places[std::size_t(n - 1)];
        // No newline after the last line.
        if (n < kPlaces)
            text += '\n';
    }
    g.txtTopPlayerList->setPlainText(platform::toUnicode(text));
    // A hidden panel is opened here, which refills the drop-down and resets it to "All".
    if (g.picTopPlayers->isHidden())
        OpenTopPlayersPanel();
}

void frmMainVelmora::cmdTopPlayersType_Click()
{
    // A negative index (no entry selected) sends nothing.
    const int kind = cmdTopPlayersType->ListIndex();
    if (kind >= 0)
        SendRequestTopPlayers(static_cast<std::int16_t>(kind));
}

void frmMainVelmora::lblCloseTopPlayers_Click()
{
    // Only hides the panel; the list text stays until the next ShowTopPlayers.
    picTopPlayers->hide();
}

void frmMainVelmora::connectGameWindowPanels()
{
    // Every control named here must already be built, since each pointer is dereferenced to store
    // its handler.
    lblCast->onClick = [this] { lblCast_Click(); };
    lblSpellMem->onClick = [this] { lblSpellMem_Click(); };
    lblForgetSpell->onClick = [this] { lblForgetSpell_Click(); };
    lblRemoveSpell->onClick = [this] { lblRemoveSpell_Click(); };
    lblSpellUp->onClick = [this] { lblSpellUp_Click(); };
    lblSpellDown->onClick = [this] { lblSpellDown_Click(); };
    lblSpellsCancel->onClick = [this] { lblSpellsCancel_Click(); };

    // `i` is captured by value, so each button reports its own index; the mouse coordinates are
    // ignored.
    for (int i = 0; i < kStatPointButtons; ++i) {
        platform::PictureBox* button = statPointButton(i);
        button->onClick = [this, i] { statPointButton_Click(i); };
        button->onMouseDown = [this, i](int, int, float, float) { statPointButton_MouseDown(i); };
        button->onMouseUp = [this, i](int, int, float, float) { statPointButton_MouseUp(i); };
    }

    cmdPetAttack->onClick = [this] { cmdPetAttack_Click(); };
    cmdPetRun->onClick = [this] { cmdPetRun_Click(); };
    cmdPetRest->onClick = [this] { cmdPetRest_Click(); };
    cmdPetFollow->onClick = [this] { cmdPetFollow_Click(); };
    lblPetDelete->onClick = [this] { lblPetDelete_Click(); };
    picPetAddSTR->onClick = [this] { picPetAddSTR_Click(); };
    picPetAddDEF->onClick = [this] { picPetAddDEF_Click(); };
    // The two pet add buttons share the down and up handlers, told apart by the button pointer.
    for (platform::PictureBox* button : {picPetAddSTR, picPetAddDEF}) {
        button->onMouseDown = [this, button](int, int, float, float) { picPetAdd_MouseDown(button); };
        button->onMouseUp = [this, button](int, int, float, float) { picPetAdd_MouseUp(button); };
    }
    chkPetAutoAttack->onClick = [this] { chkPetAutoAttack_Click(); };
    tmrPetAutoAttack->onTick = [this] { tmrPetAutoAttack_Timer(); };
    cmbPetAppearance->onClick = [this] { cmbPetAppearance_Click(); };
    chkPetHotkeys->onClick = [this] { chkPetHotkeys_Click(); };
    lblPetHotkeyHelp->onClick = [this] { lblPetHotkeyHelp_Click(); };
    cmdPetClose->onClick = [this] { cmdPetClose_Click(); };
    tmrPetSprite->onTick = [this] { tmrPetSprite_Timer(); };
    picFollower->onClick = [this] { picFollower_Click(); };

    lstQuests->onClick = [this] { lstQuests_Click(); };
    cmdAbandonQuest->onClick = [this] { cmdAbandonQuest_Click(); };
    cmdQuestsClose->onClick = [this] { cmdQuestsClose_Click(); };

    lblDuelAccept->onClick = [this] { lblDuelAccept_Click(); };
    lblDuelDecline->onClick = [this] { lblDuelDecline_Click(); };
    lblDuelDraw->onClick = [this] { lblDuelDraw_Click(); };
    lblDuelForfeit->onClick = [this] { lblDuelForfeit_Click(); };
    // The four duel labels share one move handler, which is given the label under the pointer.
    for (platform::ClickLabel* link : {lblDuelAccept, lblDuelDecline, lblDuelDraw, lblDuelForfeit})
        link->onMouseMove = [this, link](int, int, float, float) { duelLabel_MouseMove(link); };
    picDuel->onMouseMove = [this](int, int, float, float) { picDuel_MouseMove(); };
    picDueling->onMouseMove = [this](int, int, float, float) { picDueling_MouseMove(); };

    lblPartyKick->onClick = [this] { lblPartyKick_Click(); };
    lblPartyLeave->onClick = [this] { lblPartyLeave_Click(); };
    lblPartyClose->onClick = [this] { lblPartyClose_Click(); };

    lblGuildShop->onClick = [this] { lblGuildShop_Click(); };
    // The icon and the label open the guild shop through the same handler.
    imgGuildShop->onClick = [this] { lblGuildShop_Click(); };

    lblPassOK->onClick = [this] { lblPassOK_Click(); };
    lblPassCancel->onClick = [this] { lblPassCancel_Click(); };
    // The key is passed by reference, so the handler can change the value the caller sees.
    txtPassword->onKeyPress = [this](int& keyAscii) { txtPassword_KeyPress(keyAscii); };
    // A click on the title or on the panel puts the focus in the password box.
    lblpasstitle->onClick = [this] { txtPassword->setFocus(); };
    picPassword->onClick = [this] { txtPassword->setFocus(); };

    cmdTopPlayersType->onClick = [this] { cmdTopPlayersType_Click(); };
    lblCloseTopPlayers->onClick = [this] { lblCloseTopPlayers_Click(); };
}

} // namespace velmora
