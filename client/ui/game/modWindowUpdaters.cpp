#include "client/ui/game/modWindowUpdaters.h"

#include "client/core/modGameLoop.h"
#include "client/core/modItemUse.h"
#include "client/net/modPlayRequests.h"
#include "client/records/ContentRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/ui/game/frmMainVelmora.h"
#include "platform/sys/Cp1252.h"
#include "platform/sys/Numeric.h"
#include "platform/sys/StateReset.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Ink.h"

#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>

namespace velmora {

namespace {

constexpr std::int16_t kItemTypeCurrency = 12;

// Set while RefreshInventoryList selects its first line, which is no person's click.
bool g_refreshingInventoryList = false;
VELMORA_STATE_RESET(modWindowUpdaters, g_refreshingInventoryList);

frmMainVelmora& game()
{
    return platform::forms::get<frmMainVelmora>();
}

// 51 gives `high`; 50 and 26 give `middle`; 25 and 1 give `low`; 0 or a negative value gives 0.
int barColour(std::int32_t percent, int high, int middle, int low)
{
    if (percent > 50)
        return high;
    if (percent >= 26)
        return middle;
    if (percent >= 1)
        return low;
    return 0;
}

std::string inventoryListLine(std::int32_t slot)
{
    const InventorySlot& s = Players[MyIndex].Inv[slot];
    std::string line = std::to_string(slot) + ": ";
    if (!Items.contains(s.Item))
        return line + "<n/a>";
    // The ">>" mark goes before the name, as in "12: >>Gold (250)".
    if (s.Marked != 0)
        line += ">>";
    line += Items[s.Item].Name.trimmed();
    if (ItemHasAmount(s.Item) || Items[s.Item].Type == kItemTypeCurrency) {
        line += " (" + std::to_string(s.Value) + ")";
    } else if (slot == GetPlayerArmorSlot(MyIndex) || slot == GetPlayerWeaponSlot(MyIndex) ||
               slot == GetPlayerHelmSlot(MyIndex) || slot == GetPlayerShieldSlot(MyIndex)) {
        line += " (worn)";
    }
    return line;
}

} // namespace

bool InventoryListRefreshing()
{
    return g_refreshingInventoryList;
}

void RefreshInventoryList()
{
    auto& g = game();
    g.lstInv->Clear();
    for (std::int32_t slot = 1; slot <= InventorySlotCount; ++slot)
        g.lstInv->AddItem(platform::toUnicode(inventoryListLine(slot)));
    // The flag is raised only around setListIndex, so a handler fired by that selection sees it,
    // and it is cleared straight after.
    g_refreshingInventoryList = true;
    g.lstInv->setListIndex(0);
    g_refreshingInventoryList = false;
    g.lblInvTMemorize->hide();
}

void UpdateStatPointButtons(std::int32_t n)
{
    auto& g = game();
    const std::int32_t points = GetPlayerPoints(n);
    // Each group pairs a points threshold with its four add buttons.
    const std::pair<std::int32_t, std::array<platform::PictureBox*, 4>> groups[] = {
        {1, {g.picAddStr, g.picAddDef, g.picAddMagi, g.picAddSpeed}},
        {10, {g.picAddStr10, g.picAddDef10, g.picAddMagi10, g.picAddSpeed10}},
        {100, {g.picAddStr100, g.picAddDef100, g.picAddMagi100, g.picAddSpeed100}},
    };
    for (const auto& [needed, buttons] : groups)
        for (platform::PictureBox* button : buttons)
            button->setVisible(points >= needed);
}

int GetHpBarColour(std::int32_t percent)
{
    return barColour(percent, 2, 14, 12);
}

int GetMpBarColour(std::int32_t percent)
{
    return barColour(percent, 1, 9, 8);
}

std::int16_t FilterDigitKey(std::int16_t code)
{
    constexpr std::int16_t kBackspace = 8;
    // Backspace passes too, so a typed number can be corrected.
    if ((code >= '0' && code <= '9') || code == kBackspace)
        return code;
    return 0;
}

void HandleSpaceKey() {}

void UpdateExperienceBar()
{
    auto& g = game();
    const double exp = GetPlayerExp(MyIndex);
    const double next = GetPlayerNextLevelExp(MyIndex);
    // A next level of 0 or less gives a share of 0, with no division.
    const double share = next > 0 ? exp / next : 0.0;
    // No upper limit (more experience than the mark draws past the frame), but never negative, and never
    // beyond what a widget can be.
    const double width =
        std::clamp(platform::roundHalfEven(share * g.picExpOut->width()), 0.0, double(QWIDGETSIZE_MAX));
    // The filling starts at the frame's left edge and keeps its own top and height.
    g.picExpIn->setGeometry(g.picExpOut->x(), g.picExpIn->y(), static_cast<int>(width), g.picExpIn->height());
    const double percent = std::floor(share * 100);
    const QString tip = platform::screenNumber(percent) + QLatin1Char('%');
    g.picExpIn->setToolTip(tip);
    g.picExpOut->setToolTip(tip);
}

std::string SpellListLine(std::int32_t slot, std::uint8_t key)
{
    const std::int32_t spell = GetPlayerSpellSlot(MyIndex, slot);
    // Checked against the spell table before Spells[spell] is read.
    if (!Spells.contains(spell))
        return "<free spells slot>";
    std::string line = std::to_string(slot) + ": " + Spells[spell].Name.trimmed();
    // Key 0, or any key above HotkeyCount, adds no hotkey mark.
    if (key >= 1 && key <= HotkeyCount)
        line += " (F" + std::to_string(key) + ")";
    return line;
}

void FillSpellList(std::int32_t slot, std::uint8_t key)
{
    // A slot without a spell leaves its row unchanged.
    if (slot < 1 || slot > SpellSlotCount || !Spells.contains(GetPlayerSpellSlot(MyIndex, slot)))
        return;
    // List rows count from 0, while slots count from 1.
    game().lstSpells->setList(slot - 1, platform::toUnicode(SpellListLine(slot, key)));
}

void SetMouseTile(float x, float y)
{
    // floor rather than a plain cast, so negative pixels fall on tile -1 rather than 0: x -5 gives
    // -1, and x 40 gives 1.
    MouseTileX = static_cast<std::int32_t>(std::floor(x / 32.0f));
    MouseTileY = static_cast<std::int32_t>(std::floor(y / 32.0f));
    MousePixelX = x;
    MousePixelY = y;
}

void RefreshInvisibleIndicator()
{
    auto& g = game();
    // IsPlayerNumber is checked first, so the invisibility test only reads a valid own index.
    const bool invisible = IsPlayerNumber(MyIndex) && IsPlayerInvisible(MyIndex);
    g.lblInvisible->setVisible(invisible);
    g.imgInvisible->setVisible(invisible);
}

// The conversation box's reply lines.

void frmMainVelmora::lblYourMsg_MouseMove(int index)
{
    // Index -1 matches no line, so picNpcConvo_MouseMove paints every reply in the system
    // highlight colour, and only the hovered line turns white.
    for (int i = 0; i < kReplies; ++i) {
        platform::setInk(
            lblYourMsg[i],
            platform::steady(i == index ? QColor(255, 255, 255) : platform::colorFromOle(platform::kSystemHighlight)));
    }
}

void frmMainVelmora::picNpcConvo_MouseMove()
{
    lblYourMsg_MouseMove(-1);
}

void frmMainVelmora::lblYourMsg_Click(int index)
{
    // An empty caption marks an unused reply line.
    if (index < 0 || index >= kReplies || lblYourMsg[index]->Caption().isEmpty())
        return;
    // A message the cache does not hold offers no target: the click does nothing.
    if (!ConvCache.contains(ConvScriptNum) || !ConvCache[ConvScriptNum].Msgs.contains(ConvMessageNum))
        return;
    // Response is indexed from 1, so reply line i reads Response[i + 1] and is sent as number i +
    // 1.
    const std::uint8_t target = ConvCache[ConvScriptNum].Msgs[ConvMessageNum].Response[index + 1].Target;
    // A target of 0 means the reply leads nowhere.
    if (target >= 1) {
        ConvReplyTarget = target;
        SendNpcConversationReply(static_cast<std::uint8_t>(index + 1));
    } else {
        // The conversation ends on this side alone.
        TalkNpcNum = 0;
        picNpcConvo->hide();
        ConvOpen = false;
    }
}

void frmMainVelmora::lblCloseNpcConvo_Click()
{
    // Closing by hand clears the box, the open flag and the talk partner, just as a reply without
    // a target does.
    picNpcConvo->hide();
    ConvOpen = false;
    TalkNpcNum = 0;
}

} // namespace velmora
