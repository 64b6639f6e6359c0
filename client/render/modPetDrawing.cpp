/*
 * Draws pets and emotes. DrawPlayerPet picks a sprite-sheet cell from the pet's direction and
 * step, then adds the target mark and the pet's spell. PetMarksShown applies the same map rules
 * for the name and text routines and adds a duel check.
 */
#include "client/render/modPetDrawing.h"

#include "client/records/MapRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/SocialRecords.h"
#include "client/render/ViewPlacement.h"
#include "client/render/modDirectX.h"
#include "client/render/modPlayerDrawing.h"
#include "client/render/modSpellDrawing.h"

namespace velmora {

void DrawEmoteOver(int e, int x, int y)
{
    if (e == 0)
        return;
    // Emote 3 takes rows 42 to 63. The picture sits 16 pixels right of and 10 above the body's
    // corner.
    const int top = 21 * (e - 1);
    ViewCopy(ResourceSurface(EMOTES), {0, top, 21, top + 21}, x + 16, y - 10).cutTop(y).draw();
}

void DrawPlayerPet(std::int32_t n)
{
    if (!IsPlayerNumber(n))
        return;
    PlayerRecord& p = Players[n];
    if (CurrentMapExtra.HidePets == 1 || p.PetMap != Players[MyIndex].Map)
        return;
    const int step = CharacterStep(p.PetAttacking, p.PetAttackTimer, p.PetDir, p.PetXOffset, p.PetYOffset);
    ViewPoint at = CharacterPosition(p.PetX, p.PetY, p.PetXOffset, p.PetYOffset);
    if (at.y < 0)
        at.y = 0; // moved down, not cut; nor is the body cut at the bottom
    const PlayerRecord& me = Players[MyIndex];
    // Pet targets are type 2 and matched by their owner's player number.
    if (me.TargetType == 2 && me.Target == n)
        DrawFootMark(TARGETICON, at);
    const int column = 3 * p.PetDir + step;
    ViewCopy(SpriteSurface, {32 * column, 32 * p.PetSprite, 32 * column + 32, 32 * p.PetSprite + 32}, at.x, at.y)
        .draw();
    DrawPetSpell(n);
}

bool PetMarksShown(const PlayerRecord& p)
{
    // Unlike DrawPlayerPet this also checks DuelActive, so during a duel the pet's body is drawn
    // without its marks.
    return CurrentMapExtra.HidePets != 1 && p.PetMap == Players[MyIndex].Map && DuelActive != 1;
}

void DrawPlayerEmote(std::int32_t n)
{
    if (!IsPlayerNumber(n))
        return;
    const ViewPoint at = PlayerBodyPosition(n);
    DrawEmoteOver(Players[n].Emote, at.x, at.y);
}

} // namespace velmora
