// The game window's toolbar: hover pictures and clicks that open panels or ask the server for them; the other
// side buttons and web links; closing the sign box; and dragging: a panel follows the pointer by its title
// while the button is held, and the ring picked up on the equipment panel follows it until it leaves the panel.
#include "client/core/LayerHooks.h"
#include "client/net/modActionRequests.h"
#include "client/net/modChatRequests.h"
#include "client/net/modClientTCP.h"
#include "client/net/modPlayRequests.h"
#include "client/net/modSocialRequests.h"
#include "client/net/modStaffRequests.h"
#include "client/records/LoginRecords.h"
#include "client/records/MapRecords.h"
#include "client/records/PartyRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/modFileUtils.h"
#include "client/records/modOptions.h"
#include "client/ui/social/frmTrade2.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/frmQuitMenu.h"
#include "client/ui/game/modChatOutput.h"
#include "client/ui/game/modItemTexts.h"
#include "client/ui/game/modQuests.h"
#include "client/ui/game/modWindowUpdaters.h"
#include "client/ui/guild/frmGuild.h"
#include "client/ui/guild/modGuild.h"
#include "platform/sys/Numeric.h"
#include "platform/sys/StateReset.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"

#include <QLabel>
#include <random>

namespace velmora {

std::int16_t DragWindow = 0;
CursorPointRecord CursorPoint;
VELMORA_STATE_RESET(frmMainVelmoraToolbar, DragWindow, CursorPoint);

namespace {

// The caption height the drag formulas allow for between the window's outer top and its inside.
constexpr int kCaptionHeight = 23;

// A name as it may stand in a web address: letters, digits and "-._~" as they are, every other byte
// (blanks and cp1252 letters included) as %XX.
std::string percentEncoded(std::string_view text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
            byte == '-' || byte == '.' || byte == '_' || byte == '~') {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

} // namespace

void frmMainVelmora::toolbar_MouseMove(int index)
{
    takeToolbarPictures();
    // The equipment button highlights itself without restoring the others.
    if (index != 0)
        ClearButtonSel(toolbarKey(index));
    if (toolbar_[index]->picture() != toolbarHighlight_[index])
        toolbar_[index]->setPicture(toolbarHighlight_[index]);
}

void frmMainVelmora::toolbar_Click(int index)
{
    switch (index) {
    case 0:
        picEquip_Click();
        break;
    case 1:
        picInventory_Click();
        break;
    case 2:
        picSpells_Click();
        break;
    case 3:
        picTrade_Click();
        break;
    case 4:
        cmdWhosOnline_Click();
        break;
    case 5:
        cmdGuild_Click();
        break;
    case 6:
        picStats_Click();
        break;
    case 7:
        cmdTopPlayers_Click();
        break;
    case 8:
        cmdQuests_Click();
        break;
    case 9:
        cmdParty_Click();
        break;
    default:
        break;
    }
}

void frmMainVelmora::picEquip_Click()
{
    // Emptied also when the panel closes; the panel's timer writes them again while it shows.
    for (QLabel* label : {lblHelmDur, lblArmorDur, lblWeaponDur, lblShieldDur, lblGlovesDur, lblBootsDur})
        label->setText(QString());
    picEquipment->setVisible(picEquipment->isHidden());
}

void frmMainVelmora::picInventory_Click()
{
    picScreen->setFocus();
    if (InvStyle == 1) {
        RefreshInventoryList();
        picInvText->setVisible(picInvText->isHidden());
    } else {
        RefreshInventoryItemLabels();
        if (!picInv->isHidden()) {
            tmrInv->setEnabled(false);
            picInv->hide();
        } else {
            tmrInv->setEnabled(true);
            picInv->show();
        }
    }
    ResetSwap();
}

void frmMainVelmora::picSpells_Click()
{
    picScreen->setFocus();
    if (!picPlayerSpells->isHidden()) {
        HideSpellPanel();
        return;
    }
    SendRequestSpellList(); // the server's spell list opens the panel
}

void frmMainVelmora::picTrade_Click()
{
    if (ShopWindowShown())
        return;
    picScreen->setFocus();
    if (CurrentMap.Shop != 0)
        picTrade->setEnabled(false); // the shop windows and the shop's messages enable it again
    SendShopRequest();
}

void frmMainVelmora::cmdWhosOnline_Click()
{
    picScreen->setFocus();
    SendRequestOnlineList();
}

void frmMainVelmora::cmdGuild_Click()
{
    picScreen->setFocus();
    OpenGuildWindow();
    auto& guild = platform::forms::get<frmGuild>();
    if (!guild.isVisible())
        guild.showModeless(this);
}

void frmMainVelmora::picStats_Click()
{
    picScreen->setFocus();
    SendGetStats();
}

void frmMainVelmora::cmdTopPlayers_Click()
{
    SendRequestTopPlayers(0);
}

void frmMainVelmora::cmdQuests_Click()
{
    picScreen->setFocus();
    if (!picQuests->isHidden()) {
        picQuests->hide();
        return;
    }
    picQuests->show();
    RefreshQuestList();
}

void frmMainVelmora::cmdParty_Click()
{
    picScreen->setFocus();
    if (!picParty->isHidden()) {
        picParty->hide();
    } else if (InParty) {
        picParty->show();
        RefreshPartyPanel();
    } else {
        AddChatLine("You are not in a party!", 15, 7);
    }
}

void frmMainVelmora::cmdAdminPanel_Click()
{
    // Offered from staff level 3 (the button's visibility); the click itself tests nothing.
    AdminWindows().showAdminPanel();
}

void frmMainVelmora::imgQuit_Click()
{
    ShowQuitMenu();
}

void frmMainVelmora::imgWebOpen_Click()
{
    OpenWebPage(WebSiteAddress);
}

void frmMainVelmora::imgDonate_Click()
{
    OpenWebPage(WebSiteAddress + "/" + DonationAddress);
}

void frmMainVelmora::imgWebstore_Click()
{
    OpenWebPage(WebSiteAddress + "/index.php?action=gamestore&pn=" + percentEncoded(GetPlayerName(MyIndex)));
}

void frmMainVelmora::imgTorvaldRules_Click()
{
    static std::mt19937 draws{std::random_device{}()};
    const double draw = std::uniform_real_distribution<double>(0.0, 1.0)(draws);
    const QString text = platform::roundHalfEven(draw) == 0
                             ? QStringLiteral("Velmora rocks! Bahahahahahahaha... *cough* ...ahahahaha! -Torvald")
                             : QStringLiteral("Ouch! Watch where you click... -Torvald");
    platform::MsgBox(text, platform::MsgButtons::OkOnly, platform::MsgIcon::Exclamation, QStringLiteral("Velmora"));
}

void frmMainVelmora::lblInvisible_Click()
{
    SendSetInvisible();
}

void frmMainVelmora::picSign_Click()
{
    picSign->hide();
}

platform::PictureBox* frmMainVelmora::dragPanel(std::int16_t code, int* offset) const
{
    int k = 0;
    platform::PictureBox* panel = nullptr;
    switch (code) {
    case 0:
        panel = picPlayerSpells, k = 35;
        break;
    case 1:
        // Whichever inventory title was pressed, the panel of the style in use moves.
        if (InvStyle != 0)
            panel = picInvText, k = 27;
        else
            panel = picInv, k = 35;
        break;
    case 2:
        panel = picEquipment, k = 40;
        break;
    case 3:
        panel = picWhoOnline, k = 27;
        break;
    case 4:
        panel = picTopPlayers, k = 27;
        break;
    case 5:
        panel = picPetMenu, k = 34;
        break;
    case 6:
        panel = picQuests, k = 34;
        break;
    case 8:
        panel = picParty, k = 34;
        break;
    default:
        break;
    }
    if (offset)
        *offset = k;
    return panel;
}

void frmMainVelmora::panelTitle_MouseDown(std::int16_t code)
{
    DragWindow = code;
    tmrWindows->setEnabled(true);
}

void frmMainVelmora::panelTitle_MouseUp()
{
    tmrWindows->setEnabled(false);
}

void frmMainVelmora::lblEquipTitle_MouseDown()
{
    if (!picRingDrag->isHidden())
        cancelRingMove();
    panelTitle_MouseDown(2);
}

void frmMainVelmora::tmrWindows_Timer()
{
    const QPoint pointer = platform::cursorPos();
    CursorPoint = {pointer.x(), pointer.y()};
    // The window's outer corner in pixels.
    const double wl = Left() / double(platform::TwipsPerPixel);
    const double wt = Top() / double(platform::TwipsPerPixel);
    auto whole = [](double v) { return static_cast<int>(platform::roundHalfEven(v)); };
    int k = 0;
    if (platform::PictureBox* panel = dragPanel(DragWindow, &k)) {
        // No clamping: a panel may be dragged partly or wholly off the window.
        panel->move(whole(CursorPoint.x - panel->width() / 2.0 - wl), whole(CursorPoint.y - k - wt));
        return;
    }
    if (DragWindow != 7)
        return;
    picRingDrag->move(whole(CursorPoint.x - 20 - wl), whole(CursorPoint.y - 20 - wt));
    const double px = CursorPoint.x - wl;
    const double py = CursorPoint.y - wt - kCaptionHeight;
    const QRect panel = picEquipment->geometry();
    const bool inside =
        panel.x() <= px && px <= panel.x() + panel.width() && panel.y() <= py && py <= panel.y() + panel.height();
    if (!inside)
        cancelRingMove();
}

} // namespace velmora
