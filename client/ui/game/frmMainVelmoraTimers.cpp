// The game window's animation timers: what is counted in ticks rather than in milliseconds.
#include "client/core/LayerHooks.h"
#include "client/records/ContentRecords.h"
#include "client/records/MapRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/render/ViewState.h"
#include "client/render/frmGFX.h"
#include "client/ui/game/frmMainVelmora.h"

namespace velmora {

namespace {

constexpr int kAnimationFrames = 12;

// One tick of a spell animation: the next frame, and after the twelfth none (spell and tile -1).
void advanceAnimation(std::int16_t& spell, std::uint8_t& frame, std::int16_t& targetX, std::int16_t& targetY)
{
    if (spell == -1)
        return;
    ++frame;
    if (frame >= kAnimationFrames) {
        frame = 0;
        spell = -1;
        targetX = -1;
        targetY = -1;
    }
}

// One tick of a rising text of a player or pet; true when the entry is done and must be cleared. A text
// (kind 0) rises 2 pixels a tick to 20 and then stays Hold ticks; a picture (kind 1) rises fast (3, 2, then
// 1 pixel a tick) to 20, stays until 42 ticks old and then Hold ticks more. Other kinds stay as they are.
bool advanceRisingEntry(FloatingTextRecord& e)
{
    if (e.Kind == 0) {
        if (e.Rise < 20) {
            e.Rise += 2;
            return false;
        }
        if (e.Hold == 0)
            return true;
        --e.Hold;
        return false;
    }
    if (e.Kind != 1)
        return false;
    if (e.Age < 42) {
        const int step = e.Rise < 4 ? 3 : e.Rise < 10 ? 2 : e.Rise < 20 ? 1 : 0;
        e.Rise = static_cast<std::int16_t>(e.Rise + step);
        e.Age = static_cast<std::uint8_t>(e.Age + (step == 0 ? 1 : step));
        return false;
    }
    if (e.Hold == 0)
        return true;
    --e.Hold;
    return false;
}

template <typename Clear> void advanceRisingList(FloatingTextList& list, Clear clear)
{
    const int last = list.last();
    for (int k = list.first(); k <= last; ++k)
        if (list[k].InUse == 1 && advanceRisingEntry(list[k]))
            clear(k);
}

// One tick of a map NPC's rising text: it rises 2 pixels a tick to 20, then counts Hold down; it is cleared
// once it has risen Hold + 20 pixels, that is when Hold reaches 0. A text that begins the tick risen with no
// hold left is cleared at once.
bool advanceNpcRisingEntry(FloatingTextRecord& e)
{
    if (e.Rise < 20) {
        e.Rise += 2;
    } else {
        if (e.Hold == 0)
            return true;
        --e.Hold;
    }
    return e.Rise >= e.Hold + 20;
}

} // namespace

void frmMainVelmora::tmrSpellAnim_Timer()
{
    for (std::int32_t n = 1; n <= HighIndex; ++n) {
        if (!IsPlayerNumber(n))
            continue;
        PlayerRecord& p = Players[n];
        advanceAnimation(p.SpellAnim, p.SpellAnimFrame, p.SpellAnimX, p.SpellAnimY);
        if (p.HasPet == 1)
            advanceAnimation(p.PetSpellAnim, p.PetSpellAnimFrame, p.PetSpellAnimX, p.PetSpellAnimY);
        if (p.PotionIconTicks > 0) {
            --p.PotionIconTicks;
            if (p.PotionIconTicks == 0)
                p.PotionIcon = 0;
        }
        advanceRisingList(p.FloatingTexts, [n](int k) { ClearPlayerFloatingText(n, k); });
        if (p.HasPet == 1)
            advanceRisingList(p.PetFloatingTexts, [n](int k) { ClearPetFloatingText(n, k); });
    }
    for (int slot = 1; slot <= MapNpcSlotCount; ++slot) {
        MapNpcRecord& npc = MapNpcs[slot];
        advanceAnimation(npc.SpellAnim, npc.SpellAnimFrame, npc.SpellAnimX, npc.SpellAnimY);
        const int last = npc.FloatingTexts.last();
        for (int k = npc.FloatingTexts.first(); k <= last; ++k)
            if (npc.FloatingTexts[k].InUse == 1 && advanceNpcRisingEntry(npc.FloatingTexts[k]))
                ClearMapNpcFloatingText(slot, k);
    }
    SpellPreviewFrame =
        static_cast<std::uint8_t>(SpellPreviewFrame + 1 >= kAnimationFrames ? 0 : SpellPreviewFrame + 1);
}

void frmMainVelmora::tmrSprite_Timer()
{
    EditorWindows().drawSpritePreview(); // only while the editor's window exists; never loads it
    if (picNpcConvo->isHidden())
        return;
    // The standing picture (x 96) of the NPC in the conversation's map slot; a slot outside 1..15, an empty
    // slot or a picture outside the sheet shows no portrait.
    const platform::draw::Surface& sheet = frmGFX.picSprites;
    constexpr int kStandingX = 96, kCell = 32;
    if (MapNpcs.contains(ConvNpcSlot) && Npcs.contains(MapNpcs[ConvNpcSlot].Num)) {
        const std::int64_t top = std::int64_t(kCell) * Npcs[MapNpcs[ConvNpcSlot].Num].Sprite;
        if (top >= 0 && top + kCell <= sheet.height() && kStandingX + kCell <= sheet.width()) {
            picNpcConvoSprite->paintFrom(0, 0, sheet.image(), QRect(kStandingX, int(top), kCell, kCell));
            return;
        }
    }
    picNpcConvoSprite->Cls();
}

void frmMainVelmora::tmrWeather_Timer()
{
    ++WeatherFrame;
    if ((WeatherOverlay2 == 1 && WeatherFrame >= 14) || (WeatherOverlay2 != 1 && WeatherFrame > 3))
        WeatherFrame = 0;
}

} // namespace velmora
