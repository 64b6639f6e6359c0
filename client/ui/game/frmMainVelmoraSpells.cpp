// The game window's spell panel (cast, bind to a function key, unbind, forget, move up and down) and the
// stat-point buttons beside the figures. Every command checks the selection here and leaves the rest to the
// server, whose answers refill the list and the figures.
#include "client/net/modActionRequests.h"
#include "client/net/modPlayRequests.h"
#include "client/records/PlayerRecords.h"
#include "client/ui/game/PanelLook.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/modChatOutput.h"
#include "client/ui/game/modWindowUpdaters.h"
#include "platform/sys/Clock.h"
#include "platform/ui/ControlBuilders.h"
#include "platform/ui/MsgBox.h"

namespace velmora {

namespace {

namespace gl = game_layout;
using namespace panel_look;

std::int64_t now()
{
    // Milliseconds from the platform clock, cut to int32 where AttackTimer is stamped.
    return platform::GetTickCount();
}

// The spell in a slot of the own player (0 for none, and for a slot outside 1..20).
std::int32_t spellIn(std::int32_t slot)
{
    // Every check in this file that a slot is empty goes through here, so a bad list index is
    // harmless.
    return GetPlayerSpellSlot(MyIndex, slot);
}

// Member pointers into the window let the table stay constexpr and be resolved against this at
// click time.
struct StatPointButton {
    platform::PictureBox* frmMainVelmora::* button;
    int stat;   // 0 strength, 1 defence, 2 magic, 3 speed
    int amount; // points spent by one click
    platform::PictureBox* frmMainVelmora::* pressed;
    platform::PictureBox* frmMainVelmora::* released;
};

// Twelve rows: the four stats for 1, then 10, then 100 points, so index = stat + 4 × step; for
// example, index 6 is magic for 10 points, with the picPAdd10Down and picPAdd10Up pictures.
constexpr StatPointButton kStatPointTable[frmMainVelmora::kStatPointButtons] = {
    {&frmMainVelmora::picAddStr, 0, 1, &frmMainVelmora::picPAddDown, &frmMainVelmora::picPAddUp},
    {&frmMainVelmora::picAddDef, 1, 1, &frmMainVelmora::picPAddDown, &frmMainVelmora::picPAddUp},
    {&frmMainVelmora::picAddMagi, 2, 1, &frmMainVelmora::picPAddDown, &frmMainVelmora::picPAddUp},
    {&frmMainVelmora::picAddSpeed, 3, 1, &frmMainVelmora::picPAddDown, &frmMainVelmora::picPAddUp},
    {&frmMainVelmora::picAddStr10, 0, 10, &frmMainVelmora::picPAdd10Down, &frmMainVelmora::picPAdd10Up},
    {&frmMainVelmora::picAddDef10, 1, 10, &frmMainVelmora::picPAdd10Down, &frmMainVelmora::picPAdd10Up},
    {&frmMainVelmora::picAddMagi10, 2, 10, &frmMainVelmora::picPAdd10Down, &frmMainVelmora::picPAdd10Up},
    {&frmMainVelmora::picAddSpeed10, 3, 10, &frmMainVelmora::picPAdd10Down, &frmMainVelmora::picPAdd10Up},
    {&frmMainVelmora::picAddStr100, 0, 100, &frmMainVelmora::picPAdd100Down, &frmMainVelmora::picPAdd100Up},
    {&frmMainVelmora::picAddDef100, 1, 100, &frmMainVelmora::picPAdd100Down, &frmMainVelmora::picPAdd100Up},
    {&frmMainVelmora::picAddMagi100, 2, 100, &frmMainVelmora::picPAdd100Down, &frmMainVelmora::picPAdd100Up},
    {&frmMainVelmora::picAddSpeed100, 3, 100, &frmMainVelmora::picPAdd100Down, &frmMainVelmora::picPAdd100Up},
};

} // namespace

void frmMainVelmora::buildSpellPanel()
{
    dressPanel(picPlayerSpells, "picPlayerSpells");
    lblSpellsTitle = platform::build::clickLabel(picPlayerSpells, gl::SpellsTitle.name, gl::SpellsTitle.caption,
                                                 twipsOf(gl::SpellsTitle.rect), titleLook({.align = Qt::AlignCenter}));
    lstSpells->setFont(platform::bitmapUiFont(platform::BitmapUiFont::Caption));
    makeCommandPlates(picPlayerSpells, {{&lblCast, gl::Cast},
                                        {&lblSpellMem, gl::SpellMem},
                                        {&lblForgetSpell, gl::ForgetSpell},
                                        {&lblRemoveSpell, gl::RemoveSpell},
                                        {&lblSpellUp, gl::SpellUp},
                                        {&lblSpellDown, gl::SpellDown},
                                        {&lblSpellsCancel, gl::SpellsCancel}});
}

void frmMainVelmora::lblCast_Click()
{
    // With no line chosen, ListIndex + 1 is 0, which spellIn reports as no spell.
    const std::int32_t slot = lstSpells->ListIndex() + 1;
    if (spellIn(slot) <= 0) {
        AddChatLine("No spell here.", 12, 7);
        return;
    }
    // Unlike the other checks, this one returns without a chat line.
    if (!OwnActionWaitOver(1000))
        return;
    if (Players[MyIndex].Moving != 0) {
        AddChatLine("Cannot cast while walking!", 12, 7);
        return;
    }
    SendCastSpell(slot);
    if (!IsPlayerNumber(MyIndex))
        return; // the send pumps events: the session may have ended meanwhile
    PlayerRecord& me = Players[MyIndex];
    // The character is marked as attacking, stamped with the time of the cast.
    me.Attacking = 1;
    me.AttackTimer = static_cast<std::int32_t>(now());
    me.CastedSpell = 1; // the step test holds the character for a second
}

void frmMainVelmora::lblSpellMem_Click()
{
    if (spellIn(lstSpells->ListIndex() + 1) == 0)
        return;
    AddChatLine("Press F1 to F8 key you wish to assign this spell to.", 10, 7);
    // The next function key binds the chosen slot; HideSpellPanel clears this mode.
    HotkeyAssignMode = 1;
}

void frmMainVelmora::lblForgetSpell_Click()
{
    const std::int32_t slot = lstSpells->ListIndex() + 1;
    if (spellIn(slot) == 0)
        return;
    // 0 means no key is bound; unbinding sends the bound key with 0 for that slot.
    const std::uint8_t key = Players[MyIndex].SpellHotkey[slot];
    if (key != 0)
        SendSetHotkey(key, 0, slot);
    else
        AddChatLine("You have not assigned that spell yet!", 15, 7);
}

void frmMainVelmora::lblRemoveSpell_Click()
{
    const std::int32_t slot = lstSpells->ListIndex() + 1;
    if (spellIn(slot) == 0) {
        AddChatLine("You have no spell there!", 12, 7);
        return;
    }
    if (platform::MsgBox(
            QStringLiteral("Once you remove a spell, you will have to relearn it. Are you sure you wish to do this?"),
            platform::MsgButtons::YesNo, platform::MsgIcon::None,
            QStringLiteral("Velmora")) != platform::MsgResult::Yes)
        return;
    SendForgetSpell(slot);
    // As Cancel does: a function key pressed next must not bind the slot just emptied.
    HideSpellPanel();
}

void frmMainVelmora::lblSpellUp_Click()
{
    const std::int32_t slot = lstSpells->ListIndex() + 1;
    // Slot 1 cannot move up; both arrows stay disabled until the server answers.
    if (slot < 2 || slot > SpellSlotCount || spellIn(slot) == 0)
        return;
    // Until the server's answer "2r": one move at a time.
    lblSpellDown->setEnabled(false);
    lblSpellUp->setEnabled(false);
    SendMoveSpellUp(slot);
}

void frmMainVelmora::lblSpellDown_Click()
{
    const std::int32_t slot = lstSpells->ListIndex() + 1;
    // The last slot cannot move down.
    if (slot < 1 || slot > SpellSlotCount - 1 || spellIn(slot) == 0)
        return;
    lblSpellDown->setEnabled(false);
    lblSpellUp->setEnabled(false);
    SendMoveSpellDown(slot);
}

void frmMainVelmora::lblSpellsCancel_Click()
{
    HideSpellPanel();
}

void frmMainVelmora::HideSpellPanel()
{
    // Only mode 1 is cleared; any other value of HotkeyAssignMode is kept.
    if (HotkeyAssignMode == 1)
        HotkeyAssignMode = 0;
    picPlayerSpells->hide();
}

platform::PictureBox* frmMainVelmora::statPointButton(int index) const
{
    // An index outside 0..11 gives nullptr.
    if (index < 0 || index >= kStatPointButtons)
        return nullptr;
    return this->*kStatPointTable[index].button;
}

void frmMainVelmora::statPointButton_Click(int index)
{
    if (index < 0 || index >= kStatPointButtons || !OwnActionWaitOver(400))
        return;
    const StatPointButton& b = kStatPointTable[index];
    // AttackTimer is stamped here, as a cast stamps it in lblCast_Click.
    Players[MyIndex].AttackTimer = static_cast<std::int32_t>(now());
    SendUseStatPoint(b.stat, b.amount);
    // The buttons are refreshed at once rather than after the server's answer.
    UpdateStatPointButtons(MyIndex);
}

void frmMainVelmora::statPointButton_MouseDown(int index)
{
    if (index < 0 || index >= kStatPointButtons || !OwnActionWaitOver(400))
        return;
    const StatPointButton& b = kStatPointTable[index];
    (this->*b.button)->setPicture((this->*b.pressed)->picture());
}

void frmMainVelmora::statPointButton_MouseUp(int index)
{
    if (index < 0 || index >= kStatPointButtons || !OwnActionWaitOver(400))
        return;
    const StatPointButton& b = kStatPointTable[index];
    (this->*b.button)->setPicture((this->*b.released)->picture());
}

} // namespace velmora
