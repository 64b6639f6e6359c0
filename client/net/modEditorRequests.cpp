/*
 * Builds and sends the content editors' messages. For each kind of record there is a request that
 * asks the server for one record, and a save that reads that row of the client's table and lays
 * its fields out in a fixed order. The index lists' edit and delete choices are here too. Save
 * senders gather numbers and trimmed texts as MessageField values and pass them with the message
 * name to SendPlain, or to SendEnciphered for the spell messages and the available-sprites
 * request. Items and shops first render their fields to strings through SaveItemFields and
 * SaveShopFields, so that the same layout can be read outside the sender. Repeated parts follow a
 * count or flag sent earlier in the same message, so the receiver must read those first.
 */
#include "client/net/modEditorRequests.h"

#include "client/net/MessageFraming.h"
#include "client/net/SendRequest.h"
#include "client/records/ContentRecords.h"

namespace velmora {

namespace {

// Turns the rendered texts back into fields one for one and in order, so a message built as
// strings goes out exactly as built.
std::vector<MessageField> asFields(const std::vector<std::string>& texts)
{
    return {texts.begin(), texts.end()};
}

} // namespace


void SendRequestEditItem(std::int32_t item)
{
    SendPlain("REQUESTEDITITEM", {item});
}

std::vector<std::string> SaveItemFields(std::int32_t item, const ItemRecord& r, int classCount)
{
    std::vector<std::string> f;
    // Each value is rendered through MessageField::text(), so the vector holds the same texts the
    // message would carry.
    const auto add = [&f](const MessageField& m) { f.push_back(m.text()); };
    add(item);
    add(r.Name.trimmed());
    add(r.Pic);
    add(r.Type);
    add(r.Description.trimmed());
    add(r.LevelReq);
    add(r.CarryOne);
    add(r.DistanceGrab);
    add(r.SoulEnabled);
    add(r.SoulType);
    add(r.DiceRoll);
    add(r.Data1);
    add(r.Data2);
    add(r.Data3);
    add(trimBlanks(r.DataText));
    add(r.GuildReq);
    add(r.Data4);
    // The class flags run from 0 through classCount inclusive, so classCount 3 adds four flags,
    // ClassReq[0] to ClassReq[3]. ClassReq must hold at least classCount + 1 entries.
    for (int c = 0; c <= classCount; ++c)
        add(r.ClassReq[c]);
    return f;
}

// clang-format off
void SendSaveItem(std::int32_t item) { SendPlain("SAVEITEM", asFields(SaveItemFields(item, Items[item], ClassCount))); }
void SendRequestEditPet(std::int32_t petType) { SendPlain("REQUESTEDITPET", {petType}); }
// clang-format on

void SendSavePet(std::int32_t petType)
{
    const PetTypeRecord& p = PetTypes[petType];
    // GrowthCount goes before the growth pairs so the receiver knows how many Level and Sprite
    // pairs follow. A count of 2 adds four fields, and a count of 0 or less adds none.
    std::vector<MessageField> f{petType, p.Name.trimmed(), p.Sprite, p.Str, p.Def, p.MaxLevel, p.GrowthFlag,
                                p.GrowthCount};
    for (int k = 1; k <= p.GrowthCount; ++k) {
        f.emplace_back(p.Growth[k].Level);
        f.emplace_back(p.Growth[k].Sprite);
    }
    SendPlain("SAVEPET", f);
}

void SendRequestEditNpc(std::int32_t npc)
{
    SendPlain("REQUESTEDITNPC", {npc});
}

void SendSaveNpc(std::int32_t npc)
{
    const NpcRecord& r = Npcs[npc];
    std::vector<MessageField> f{npc,          r.Name.trimmed(), r.AttackSay.trimmed(), r.Sprite,
                                r.SpawnRateType, r.SpawnTime,   r.Behavior,            r.Range,
                                r.NoAggroItem};
    // Every drop slot is sent whether used or not, five fields each, so the number of drop fields
    // depends only on the size of Drop.
    for (const NpcDropSlot& d : r.Drop)
        f.insert(f.end(), {d.Chance, d.Item, d.Value, d.Quest, d.QuestLevel});
    // The hit points and experience are decimal texts of any length: sent as stored, never as numbers.
    f.insert(f.end(), {r.Str, r.Def, r.Speed, r.Magi, r.StartHP, r.ExpGiven, r.PoisonChance, r.ServerFlag,
                       r.AutoGrab, r.DeadBody, r.VisTime, r.SpawnOneOnly, r.Size, r.ClassRestricted});
    // The per-class attack flags go only when ClassRestricted is exactly 1; any other value sends
    // no flags, and the flag sent just before tells the receiver which case it is.
    if (r.ClassRestricted == 1)
        for (int c = 0; c <= ClassCount; ++c)
            f.emplace_back(r.ClassAttack[c]);
    f.emplace_back(r.CastsSpells);
    // HealOther and all spell slots, three fields each, follow only when CastsSpells is 1.
    // CastsSpells itself is always sent so the receiver can tell.
    if (r.CastsSpells == 1) {
        f.emplace_back(r.HealOther);
        for (const NpcSpellSlot& s : r.Spell)
            f.insert(f.end(), {s.Spell, s.Chance, s.MinDistance});
    }
    // These two fields always close the message, after any optional parts.
    f.insert(f.end(), {r.DefendNpcs, r.HideAggroIcon});
    SendPlain("SAVENPC", f);
}

void SendRequestEditVirus(std::int32_t virus)
{
    SendPlain("REQUESTEDITVIRUS", {virus});
}

void SendSaveVirus(std::int32_t virus)
{
    const VirusRecord& v = Viruses[virus];
    SendPlain("SAVEVIRUS", {virus, v.Name.trimmed(), v.ChangesSprite, v.Sprite, v.OnlyOne, v.HitChance, v.DeathChance});
}

void SendRequestEditNpcScript()
{
    SendPlain("edtnpcsc");
}

void SendSaveNpcScript()
{
    // Built from the record as it stands, without letting other events run in between: a message arriving
    // mid-save could otherwise change the script half-way through the text.
    const NpcScriptRecord& s = EditedNpcScript;
    // MessageCount goes before the messages, and messages 1..MessageCount follow, so a count of 0
    // sends only these four fields.
    std::vector<MessageField> f{s.ScriptNum, s.NpcSlot, trimBlanks(s.Name), s.MessageCount};
    for (int m = 1; m <= s.MessageCount; ++m) {
        const ConvMessage& c = s.Messages[m];
        f.insert(f.end(), {c.Statement.trimmed(), c.Num, c.Action});
        // The fields after Action depend on its value. 1 adds ActionValue, 0 adds the responses
        // and the give and take fields, 2 adds one argument and 3 adds two. Any other value adds
        // nothing.
        if (c.Action == 1)
            f.emplace_back(c.ActionValue);
        if (c.Action == 0) {
            for (const ConvResponseSlot& r : c.Response)
                f.insert(f.end(), {r.Target, r.Text.trimmed(), r.QuestNum, r.QuestLevel});
            f.insert(f.end(), {c.GiveItem, c.GiveValue, c.TakeItem, c.TakeValue});
        } else if (c.Action == 2) {
            f.emplace_back(c.ActionArg1);
        } else if (c.Action == 3) {
            f.insert(f.end(), {c.ActionArg1, c.ActionArg2});
        }
        // The five quest fields close every message whatever its action. An Action 3 message
        // therefore takes 3 + 2 + 5 = 10 fields.
        f.insert(f.end(), {c.QuestNum1, c.QuestLevel1, c.QuestNum2, c.QuestLevel2, c.FailQuest});
    }
    SendPlain("SAVENPCSCRIPT", f);
}

// ---- Shops, weather groups, capture areas, music areas, spells, available sprites and the map editor ----

void SendRequestEditShop(std::int32_t shop)
{
    SendPlain("REQUESTEDITSHOP", {shop});
}

std::vector<std::string> SaveShopFields(std::int32_t shop, const ShopRecord& r)
{
    std::vector<std::string> f;
    const auto add = [&f](const MessageField& m) { f.push_back(m.text()); };
    // Five header fields come first: the shop number, three trimmed texts and the repair flag.
    add(shop);
    add(r.Name.trimmed());
    add(r.JoinSay.trimmed());
    add(r.LeaveSay.trimmed());
    add(r.RepairsItems);
    for (const ShopTradeSlot& t : r.Trade) {
        // Each trade slot gives four fields for each of indices 1..3, then four more, so every
        // slot takes 16 fields. Index 0 of these arrays is never sent.
        for (int k = 1; k <= 3; ++k) {
            add(t.GiveItem[k]);
            add(t.GiveValue[k]);
            add(t.GetItem[k]);
            add(t.GetValue[k]);
        }
        add(t.MinLevel);
        add(t.MaxPlayerLevel);
        add(t.PayKind);
        add(t.Price); // shortest form with ".", whatever the locale
    }
    return f;
}

// clang-format off
void SendSaveShop(std::int32_t shop) { SendPlain("SAVESHOP", asFields(SaveShopFields(shop, Shops[shop]))); }
void SendRequestWeather() { SendPlain("WEATHER"); }
void SendRequestEditWeather() { SendPlain("REQUESTEDITWEATHER"); }
// clang-format on

void SendSaveWeather(std::int16_t group)
{
    const WeatherRecord& w = WeatherGroups[group];
    SendPlain("SAVEWEATHER", {group, trimBlanks(w.Name), w.WeatherKind, w.ChangeChance, w.Intensity});
}

// clang-format off
void SendRequestEditGuildCaptureArea() { SendPlain("REQUESTEDITGCA"); }
// Only the number and the trimmed name travel for a capture area.
void SendSaveGuildCaptureArea(std::int16_t area) { SendPlain("SAVEGCA", {area, trimBlanks(CaptureAreas[area].Name)}); }
void SendRequestEditMusic() { SendPlain("REQUESTEDITMUSIC"); }
// clang-format on

void SendSaveMusic(std::int16_t area)
{
    const MusicAreaRecord& m = MusicAreas[area];
    SendPlain("SAVEMUSIC", {area, trimBlanks(m.Name), m.MusicNum, m.Loop});
}

void SendRequestEditSpell()
{
    // This request and both spell-save fields go enciphered, unlike the other editor requests
    // here.
    SendEnciphered("REQUESTEDITSPELL");
}

void SendSaveSpell(std::int32_t spell)
{
    const SpellRecord& s = Spells[spell];
    SendEnciphered("SAVESPELL", {spell, s.Name.trimmed(), s.ClassReq, s.LevelReq, s.MagiReq, s.AnimKind, s.AnimOffset,
                                 s.Sound, s.Type, s.Delay, s.Data1, s.Data2, s.AnimNum, s.MpCost});
}

void SendRequestEditAvailableSprites()
{
    SendEnciphered("REQUESTEDITAVSPRITES");
}

void SendSaveAvailableSprites()
{
    std::vector<MessageField> f;
    // Sends SpriteCount + 1 values with no count in front, so the receiver must already know
    // SpriteCount.
    for (int i = 0; i <= SpriteCount; ++i)
        f.emplace_back(SpriteAvailable[i]); // a sprite the table does not hold reads 0
    SendPlain("availablesprites", f);
}

// clang-format off
void SendRequestEditMap() { SendPlain("REQUESTEDITMAP"); }
void SendRequestEditQuest() { SendPlain("REQUESTEDITQUEST"); }
// clang-format on

void SendSaveQuest(std::int32_t quest)
{
    const QuestRecord& q = Quests[quest];
    // StepCount goes before the steps and steps 1..StepCount follow. Each step sends three fields,
    // plus NPC and goal value when GoalKind is 1, so two steps with one kill goal give 6 + 3 + 5 =
    // 14 fields.
    std::vector<MessageField> f{quest, q.Name.trimmed(), q.Description.trimmed(), q.ExpReward, q.StepCount,
                                q.Repeatable};
    for (int s = 1; s <= q.StepCount; ++s) {
        const QuestProgressStep& step = q.Steps[s];
        f.insert(f.end(), {step.Text.trimmed(), step.GoalKind, step.FailOnDeath});
        if (step.GoalKind == 1)
            f.insert(f.end(), {step.NpcNum, step.GoalValue});
    }
    SendPlain("SAVEQUEST", f);
}

// ---- The index lists' choices ----

// clang-format off
void SendEditItem(std::int32_t item) { SendPlain("EDITITEM", {item}); }
void SendEditNpc(std::int32_t npc) { SendPlain("EDITNPC", {npc}); }
void SendEditVirus(std::int32_t virus) { SendPlain("EDITVIRUS", {virus}); }
void SendEditShop(std::int32_t shop) { SendPlain("EDITSHOP", {shop}); }
void SendEditSpell(std::int32_t spell) { SendPlain("EDITSPELL", {spell}); }
void SendEditQuest(std::int32_t quest) { SendPlain("EDITQUEST", {quest}); }
void SendEditWeather(std::int32_t group) { SendPlain("EDITWEATHER", {group}); }
void SendEditCaptureArea(std::int32_t area) { SendPlain("EDITGCA", {area}); }
void SendEditMusic(std::int32_t area) { SendPlain("EDITMUSIC", {area}); }
void SendEditPet(std::int32_t petType) { SendPlain("EDITPET", {petType}); }
void SendEditNpcScript(std::int32_t script) { SendPlain("EDITNPCSCRIPT", {script}); }
void SendDeleteNpc(std::int32_t npc) { SendPlain("DELNPC", {npc}); }
void SendDeleteShop(std::int32_t shop) { SendPlain("DELSHOP", {shop}); }
void SendDeleteSpell(std::int32_t spell) { SendPlain("DELSPELL", {spell}); }
void SendDeleteQuest(std::int32_t quest) { SendPlain("DELQUEST", {quest}); }
void SendDeleteWeather(std::int32_t group) { SendPlain("DELWEATHER", {group}); }
void SendDeleteCaptureArea(std::int32_t area) { SendPlain("DELGCA", {area}); }
void SendDeletePet(std::int32_t petType) { SendPlain("DELPET", {petType}); }
void SendStartItemScan(std::int32_t item) { SendPlain("startitemscan", {item}); }
void SendMapShopSearch(std::int32_t shop) { SendPlain("mapshopsearch", {shop}); }
// clang-format on

void SendDeleteItem(std::int32_t item, const ItemDeletion& from)
{
    // The six flags follow the item number in this fixed order, each as a bool field.
    SendPlain("DELITEM", {item, from.definition, from.inventoriesAndContainers, from.spells, from.npcDrops,
                         from.shopTrades, from.mapSpawns});
}

} // namespace velmora
