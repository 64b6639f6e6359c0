/*
 * Keeps each player's pet fields in Players up to date from the server's pet messages and drives
 * the pet windows: the menu controls, the appearance list, the shelter, and the naming and gift
 * dialogs. A whole-pet message is read into a PetFields value first. Only then is the old pet
 * cleared and the new one stored, so a message dropped for a bad field leaves the record as it
 * was. A trimmed name equal to kFollowerName marks a follower, which carries a map NPC slot and
 * map instead of level, stats and experience. Messages about the own player also show, hide or
 * refresh its pet controls.
 */
#include "client/incoming/PetMessages.h"

#include "client/core/modSmoothMotion.h"
#include "client/incoming/IncomingChecks.h"
#include "client/net/modClientTCP.h"
#include "client/net/modPetRequests.h"
#include "client/records/ContentRecords.h"
#include "client/records/GameSession.h"
#include "client/records/MapRecords.h"
#include "client/ui/game/frmMainVelmora.h"
#include "client/ui/game/frmPetName.h"
#include "client/ui/game/frmPetShelter.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Cp1252.h"
#include "platform/ui/MsgBox.h"

#include <QLabel>
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace velmora {

namespace {

frmMainVelmora& game()
{
    return platform::forms::get<frmMainVelmora>();
}

constexpr const char* kFollowerName = "&NPC&";

// The fields after the name of "5k": a pet's figures, or a follower's slot and map, then the common tail.
struct PetFields {
    bool follower = false;
    std::int16_t level = 0, str = 0, def = 0;
    std::int32_t points = 0, maxHp = 0, hp = 0, nextExp = 0, exp = 0;
    std::uint8_t autoAttack = 0;
    // Set only for a follower; the pet figures above stay zero then.
    std::uint8_t followerSlot = 0;
    std::int32_t followerMap = 0;
    std::int16_t sprite = 0;
    std::uint8_t x = 0, y = 0, dir = 0, following = 0, resting = 0;
    std::int32_t map = 0;
};

// Follower fields 4 and 5 put the common tail at k = 6; a pet's fields 4..12 put it at k = 13. The
// tail is sprite, x, y, map, dir, following and resting, so map is field 9 for a follower and
// field 16 for a pet.
PetFields readPetFields(const IncomingFields& f, bool follower)
{
    PetFields pet;
    pet.follower = follower;
    std::size_t k = 6;
    if (follower) {
        // The follower slot must lie in 0..MapNpcSlotCount or the message drops.
        pet.followerSlot = f.byte(4, 0, MapNpcSlotCount);
        pet.followerMap = f.int32(5);
    } else {
        pet.level = f.int16(4);
        pet.str = f.int16(5);
        pet.def = f.int16(6);
        pet.points = f.int32(7);
        pet.maxHp = f.int32(8);
        pet.hp = f.int32(9);
        pet.nextExp = f.int32(10);
        pet.exp = f.int32(11);
        pet.autoAttack = f.byte(12);
        k = 13;
    }
    pet.sprite = f.int16(k);
    pet.x = ReadTileX(f, k + 1);
    pet.y = ReadTileY(f, k + 2);
    pet.map = f.int32(k + 3);
    pet.dir = f.byte(k + 4);
    pet.following = f.byte(k + 5);
    pet.resting = f.byte(k + 6);
    return pet;
}

// The own player's pet menu, follower panel and appearance list go away when it has no pet.
void hideOwnPetControls()
{
    auto& g = game();
    g.picPetMenu->hide();
    g.picFollower->hide();
    g.lblPetAppearance->hide();
    g.cmbPetAppearance->hide();
}

// "5m" kind 10: the appearance list "Normal", "1" .. "n", with entry s chosen (entry 0 when s is not one).
void showAppearanceChoices(std::int32_t n, std::int32_t s)
{
    auto& g = game();
    g.lblPetAppearance->show();
    g.cmbPetAppearance->show();
    g.cmbPetAppearance->Clear();
    g.cmbPetAppearance->AddItem(QStringLiteral("Normal"));
    for (std::int32_t k = 1; k <= n; ++k)
        g.cmbPetAppearance->AddItem(QString::number(k));
    // An out-of-range choice falls back to Normal: n = 3 and s = 5 give entry 0.
    const int chosen = s >= 0 && s <= n ? s : 0;
    // The server's own choice: choosing it here is no request to send back.
    g.PetAppearanceSent = static_cast<std::uint8_t>(chosen);
    g.cmbPetAppearance->setListIndex(chosen);
}

} // namespace

void HandlePlayerPet(const IncomingFields& f)
{
    if (!InGame)
        return;
    const std::int32_t p = ReadPlayerNumber(f, 1);
    const std::uint8_t hasPet = f.byte(2);
    // Any value but 1 means no pet: the old pet is cleared and the value is still stored as
    // HasPet.
    if (hasPet != 1) {
        ClearPlayerPet(p);
        Players[p].HasPet = hasPet;
        if (p == MyIndex)
            hideOwnPetControls();
        return;
    }
    const std::string name = f.trimmed(3);
    const PetFields pet = readPetFields(f, name == kFollowerName);

    ClearPlayerPet(p);
    PlayerRecord& player = Players[p];
    player.HasPet = hasPet;
    player.PetName = name;
    // The branches fill disjoint fields: the pet figures are not set for a follower, and the
    // follower slot and map are not set for a pet.
    if (pet.follower) {
        player.FollowerSlot = pet.followerSlot;
        player.FollowerMap = pet.followerMap;
        if (p == MyIndex) {
            game().picFollower->Cls();
            game().picFollower->show();
        }
    } else {
        player.PetLevel = pet.level;
        player.PetStr = pet.str;
        player.PetDef = pet.def;
        player.PetPoints = pet.points;
        player.PetMaxHP = pet.maxHp;
        player.PetHP = pet.hp;
        player.PetNextExp = pet.nextExp;
        player.PetExp = pet.exp;
        player.PetAutoAttack = pet.autoAttack;
    }
    player.PetSprite = pet.sprite;
    player.PetX = pet.x;
    player.PetY = pet.y;
    player.PetMap = pet.map;
    player.PetDir = pet.dir;
    player.PetFollowing = pet.following;
    player.PetResting = pet.resting;
}

void HandlePetStep(const IncomingFields& f)
{
    const std::int32_t p = ReadPlayerNumber(f, 1);
    const std::uint8_t x = ReadTileX(f, 2);
    const std::uint8_t y = ReadTileY(f, 3);
    const std::uint8_t dir = f.byte(4);
    const std::uint8_t moving = f.byte(5);
    PlayerRecord& player = Players[p];
    player.PetX = x;
    player.PetY = y;
    player.PetDir = dir;
    player.PetMoving = moving;
    // SetStepOffset sets the pet's offsets from the direction, for the slide onto the tile just
    // stored.
    SetStepOffset(dir, player.PetXOffset, player.PetYOffset);
}

void HandlePetProperty(const IncomingFields& f)
{
    if (!InGame)
        return;
    // Kind is read as a number and compared with whole values, so a kind such as 2.5 or 11 changes
    // nothing, and only the menu refresh below can run.
    const double kind = f.number(1);
    const std::int32_t p = ReadPlayerNumber(f, 2);
    PlayerRecord& player = Players[p];
    if (kind == 0) {
        const std::uint8_t following = f.byte(3);
        const std::uint8_t x = ReadTileX(f, 4);
        const std::uint8_t y = ReadTileY(f, 5);
        player.PetFollowing = following;
        player.PetX = x;
        player.PetY = y;
    } else if (kind == 1) {
        player.PetResting = f.byte(3);
    } else if (kind == 2) {
        player.PetDir = f.byte(3);
    } else if (kind == 3) {
        player.PetAttacking = 1;
        // The attack starts now; the tick count is kept as a 32-bit value.
        player.PetAttackTimer = static_cast<std::int32_t>(platform::GetTickCount());
    } else if (kind == 4) {
        const std::int16_t level = f.int16(3);
        const std::int32_t nextExp = f.int32(4);
        const std::int32_t exp = f.int32(5);
        const std::int32_t points = f.int32(6);
        const std::int16_t sprite = f.int16(7);
        player.PetLevel = level;
        player.PetNextExp = nextExp;
        player.PetExp = exp;
        player.PetPoints = points;
        player.PetSprite = sprite;
    } else if (kind == 5) {
        const std::int32_t hp = f.int32(3);
        const std::int32_t maxHp = f.int32(4);
        player.PetHP = hp;
        player.PetMaxHP = maxHp;
    } else if (kind == 6) {
        player.PetStr = f.int16(3);
    } else if (kind == 7) {
        player.PetDef = f.int16(3);
    } else if (kind == 9) {
        player.PetSprite = f.int16(3);
    } else if (kind == 10) {
        // Only the count has an upper bound; a count below 1 leaves the appearance list as it was.
        const std::int32_t n = f.int32(3, std::numeric_limits<std::int32_t>::min(), kPetAppearanceCap);
        const std::int32_t s = f.int32(4);
        if (n >= 1)
            showAppearanceChoices(n, s);
    }
    // Kind 8 changes no record; any kind still refreshes the open menu.
    if (p == MyIndex && !game().picPetMenu->isHidden()) {
        RefreshPetBehavior();
        RefreshPetStats();
    }
}

void HandlePetShelterList(const IncomingFields& f)
{
    // At most kShelterPetCap pets; a negative count lists none.
    const std::int32_t n = f.int32(1, std::numeric_limits<std::int32_t>::min(), kShelterPetCap);
    const bool petOut = OwnPlayer(f).HasPet == 1;
    // With no pet out and no pet sheltered, the shelter, if loaded, only scrolls back to the top
    // and nothing is filled.
    if (!petOut && n <= 0) {
        if (platform::forms::isLoaded<frmPetShelter>())
            platform::forms::get<frmPetShelter>().setCanvasTopTw(0);
        return;
    }
    std::vector<ShelteredPet> pets;
    for (std::int32_t i = 1; i <= n; ++i) {
        const std::size_t at = 2 + 4 * std::size_t(i - 1);
        ShelteredPet pet;
        pet.name = f.text(at);
        pet.level = f.int16(at + 1);
        pet.sprite = f.int32(at + 2);
        pet.bill = f.int32(at + 3);
        pets.push_back(std::move(pet));
    }
    // The cost follows the last pet: n = 2 puts the pets at 2..5 and 6..9 and the cost at 10. A
    // negative n with a pet out reads the cost from field 2.
    const std::int32_t cost = f.int32(2 + 4 * std::size_t(std::max(n, 0)));
    FillPetShelter(pets, cost);
}

void HandleOpenPetMenu(const IncomingFields& f)
{
    const PlayerRecord& own = OwnPlayer(f);
    // Opens only for an own pet that is out and is not a follower (FollowerSlot 0).
    if (own.HasPet == 1 && own.FollowerSlot == 0)
        OpenPetMenu();
}

void HandleClosePetNaming(const IncomingFields&)
{
    ClosePetNaming();
}

void HandlePetRenaming(const IncomingFields& f)
{
    OpenPetRenaming(f.int16(1));
}

void HandlePetGiftOffer(const IncomingFields& f)
{
    const std::int32_t giver = ReadPlayerNumber(f, 1);
    // An offer from a player slot not in use is ignored without an answer.
    if (!IsPlayerSlotInUse(giver))
        return;
    const std::string question = GetPlayerName(giver) + " has offered to give you " + Players[giver].PetName.trimmed() +
                                 " (pet). Do you accept?";
    // The yes/no box is modal; the answer, accept or refuse, is sent back either way.
    const bool yes = platform::MsgBox(platform::toUnicode(question), platform::MsgButtons::YesNo,
                                      platform::MsgIcon::None, QStringLiteral("Velmora")) == platform::MsgResult::Yes;
    SendAnswerPetGift(giver, yes);
}

void HandlePetTypeSummary(const IncomingFields& f)
{
    const std::int32_t n = f.int32(1);
    const std::string name = f.text(2);
    const std::int16_t sprite = f.int16(3);
    // GrowPetTypes must accept the type number before the name and sprite are stored; otherwise
    // the message drops and PetTypes is not written.
    if (!GrowPetTypes(n, PetTypeCap))
        DropMessage(f, "pet type number outside 0.." + std::to_string(PetTypeCap));
    PetTypes[n].Name = name;
    PetTypes[n].Sprite = sprite;
}

void HandleNewPetNaming(const IncomingFields& f)
{
    OpenPetNaming(f.int16(1));
}

} // namespace velmora
