/*
 * Applies the staff editors' content messages to the item, NPC, virus and NPC script tables, and
 * feeds the item editor's usage scan. Most handlers copy the current record, fill the copy from
 * the fields and store it whole at the end. Because of this, a field read that fails leaves the
 * table entry as it was, and an editor form opens only after the store. Item and virus fields sit
 * at fixed positions. The NPC definition and the script use a running position, so later fields
 * shift with flags read earlier.
 */
#include "client/incoming/EditorMessages.h"

#include "client/editors/content/frmIndex.h"
#include "client/editors/content/frmItemEditor.h"
#include "client/editors/content/frmNPCScripting.h"
#include "client/editors/content/frmNpcEditor.h"
#include "client/records/ContentRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/ui/game/modChatOutput.h"
#include "platform/ui/DoEvents.h"

#include <algorithm>

namespace velmora {

namespace {

// The class list sized to 0..ClassCount, keeping the entries it had.
ClassFlags sizedClassFlags(const ClassFlags& old)
{
    // The copy loop stops at the smaller of ClassCount and the old last index. Entries beyond a
    // lowered count are lost, and new entries keep what recreate gave them.
    ClassFlags flags;
    flags.recreate(ClassCount, 255);
    for (int c = 0; c <= ClassCount && c <= old.last(); ++c)
        flags[c] = old[c];
    return flags;
}

// A field every message of this kind must carry: the server wrote it, with its separator after it.
void requireWritten(const IncomingFields& f, std::size_t last)
{
    // A field counts as written only when the field after it exists, since the piece after the
    // final separator is no field. With ClassCount 3, "0d" must reach field 22.
    if (!f.has(last + 1))
        throw MessageFieldError("message ends before field " + std::to_string(last));
}

// Returns the normalised digits of field i, or throws MessageFieldError when DecimalDigitText
// refuses the text.
std::string decimalOrDrop(const IncomingFields& f, std::size_t i)
{
    if (auto text = DecimalDigitText(f.text(i)))
        return *text;
    throw MessageFieldError("field " + std::to_string(i) + " is no decimal number");
}

} // namespace

std::optional<std::string> DecimalDigitText(std::string_view field)
{
    // Blanks are dropped anywhere, so " 1 2" reads as "12"; only a leading "-" counts as a sign.
    std::string text;
    for (char c : field)
        if (c != ' ')
            text += c;
    const bool negative = !text.empty() && text.front() == '-';
    std::string digits = negative ? text.substr(1) : text;
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // find_first_not_of gives npos for all zeros, and the min with the size then erases them all.
    // So "007" becomes "7", while "-000", a lone "-" and an empty field all end as "0".
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.empty())
        return std::string("0");
    return negative ? "-" + digits : digits;
}

void HandleItemCategories(const IncomingFields&)
{
    ShowItemCategories();
}

void HandleItemSummary(const IncomingFields& f)
{
    const std::int32_t n = f.index(1, 1, ItemCount);
    ItemRecord r = Items[n];
    r.Name = f.text(2);
    r.Pic = f.int16(3);
    r.Type = f.int16(4);
    r.CarryOne = f.byte(5);
    r.Data1 = f.int32(6);
    r.Data2 = f.int32(7);
    r.Data3 = f.int32(8);
    r.DataText = f.text(9);
    r.GuildReq = f.int16(10);
    Items[n] = std::move(r);
}

void HandleItemForEditing(const IncomingFields& f)
{
    const std::int32_t n = f.index(1, 1, ItemCount);
    // Checked before any field goes into the copy, so a "0d" that stops short of its last class
    // flag changes nothing.
    requireWritten(f, 18 + std::size_t(ClassCount));
    ItemRecord r = Items[n];
    r.Name = f.text(2);
    r.Pic = f.int16(3);
    r.Type = f.int16(4);
    r.Description = f.trimmed(5);
    r.LevelReq = f.int16(6);
    r.CarryOne = f.byte(7);
    r.DistanceGrab = f.byte(8);
    r.SoulEnabled = f.byte(9);
    r.SoulType = f.byte(10);
    r.Data1 = f.int32(11);
    r.Data2 = f.int32(12);
    r.Data3 = f.int32(13);
    r.DataText = f.text(14);
    r.GuildReq = f.int16(15);
    r.Data4 = f.int32(16);
    r.DiceRoll = f.byte(17);
    // The copy's class list is resized to the current ClassCount before fields 18 onward fill
    // indices 0..ClassCount.
    r.ClassReq = sizedClassFlags(r.ClassReq);
    for (int c = 0; c <= ClassCount; ++c)
        r.ClassReq[c] = f.byte(18 + std::size_t(c));
    Items[n] = std::move(r);
    OpenItemEditor(static_cast<std::int16_t>(n));
}

void HandleNpcIndex(const IncomingFields&)
{
    ShowIndexList(IndexKind::Npcs, NpcCount, [](int n) { return std::string(Npcs[n].Name.padded()); });
}

void HandleNpcSummary(const IncomingFields& f)
{
    const std::int32_t n = f.index(1, 1, NpcCount);
    NpcRecord r = Npcs[n];
    r.Revision = f.int32(2);
    r.Name = f.text(3);
    r.Sprite = f.int16(4);
    r.Size = f.byte(5);
    r.ServerFlag = f.byte(6);
    r.AttackSay = f.text(7);
    // A summary carries no spawn, behaviour, drop or stat data, so those are zeroed rather than
    // left over from an earlier definition.
    r.SpawnRateType = 0;
    r.SpawnTime = 0;
    r.Behavior = 0;
    r.Range = 0;
    for (NpcDropSlot& d : r.Drop) {
        d.Chance = 0;
        d.Item = 0;
        d.Value = 0;
    }
    r.Str = r.Def = r.Speed = r.Magi = 0;
    r.PoisonChance = 0;
    Npcs[n] = std::move(r);
}

// Fields 1 and 3 are read and their values discarded; nothing is stored.
void HandleNpcDiscardedNumbers(const IncomingFields& f)
{
    (void)f.int32(1);
    (void)f.int32(3);
}

void HandleNpcDefinition(const IncomingFields& f)
{
    const std::int32_t n = f.index(1, 1, NpcCount);
    NpcRecord r = Npcs[n];
    r.Name = f.text(2);
    r.AttackSay = f.text(3);
    r.Sprite = f.int16(4);
    r.SpawnRateType = f.byte(5);
    r.SpawnTime = f.int32(6);
    r.Behavior = f.byte(7);
    r.Range = f.byte(8);
    r.NoAggroItem = f.int16(9);
    // Five drop slots of five fields each start at field 10: slot 1 uses 10..14 and slot 5 uses
    // 30..34, so the stats follow at 35.
    for (int d = 1; d <= 5; ++d) {
        const std::size_t at = 10 + 5 * std::size_t(d - 1);
        NpcDropSlot& slot = r.Drop[d];
        slot.Chance = f.int32(at);
        slot.Item = f.int16(at + 1);
        slot.Value = f.int16(at + 2);
        slot.Quest = f.int16(at + 3);
        slot.QuestLevel = f.byte(at + 4);
    }
    r.Str = f.int16(35);
    r.Def = f.int16(36);
    r.Speed = f.int16(37);
    r.Magi = f.int16(38);
    // Hit points and experience are kept as decimal text of any length, and the whole message is
    // refused if either is not digits.
    r.StartHP = decimalOrDrop(f, 39);
    r.ExpGiven = decimalOrDrop(f, 40);
    r.PoisonChance = f.int16(41);
    r.AutoGrab = f.byte(42);
    r.DeadBody = f.byte(43);
    r.VisTime = f.byte(44);
    r.SpawnOneOnly = f.byte(45);
    // From here positions shift: a SpawnOneOnly of 1 adds a map field at 46, which pushes Size to
    // 47.
    std::size_t p = 46;
    if (r.SpawnOneOnly == 1)
        r.SpawnOneMap = f.int16(p++);
    r.Size = f.byte(p++);
    bool classesRead = false;
    // The class restriction flag is read only when the field after it exists too. Without it, the
    // attack list is only resized, and the next field read at p is the spell flag.
    if (f.has(p + 1)) {
        r.ClassRestricted = f.byte(p++);
        classesRead = true;
    }
    r.ClassAttack = sizedClassFlags(r.ClassAttack);
    if (classesRead && r.ClassRestricted == 1)
        for (int c = 0; c <= ClassCount; ++c)
            r.ClassAttack[c] = f.byte(p++);
    // With spells, a heal flag and three fields per spell slot follow. Without them, DefendNpcs
    // comes straight after the flag.
    r.CastsSpells = f.byte(p++);
    if (r.CastsSpells == 1) {
        r.HealOther = f.byte(p++);
        for (NpcSpellSlot& s : r.Spell) {
            s.Spell = f.int16(p);
            s.Chance = f.int16(p + 1);
            s.MinDistance = f.byte(p + 2);
            p += 3;
        }
    }
    r.DefendNpcs = f.byte(p);
    r.HideAggroIcon = f.byte(p + 1);
    // A last field of 1 opens the NPC editor after the store; any other value only updates the
    // table.
    const bool open = f.int32(p + 2) == 1;
    Npcs[n] = std::move(r);
    if (open)
        OpenNpcEditor(static_cast<std::int16_t>(n));
}

void HandleVirusIndex(const IncomingFields&)
{
    ShowIndexList(IndexKind::Viruses, VirusCount, [](int n) { return std::string(Viruses[n].Name.padded()); });
}

void HandleVirusName(const IncomingFields& f)
{
    const std::int32_t n = f.index(1, 1, VirusCount);
    Viruses[n].Name = f.text(2);
}

void HandleVirusForEditing(const IncomingFields& f)
{
    const std::int32_t n = f.index(1, 1, VirusCount);
    // Built fresh rather than copied, so any record member beyond those read is reset to its
    // default.
    VirusRecord r;
    r.Name = f.text(2);
    r.ChangesSprite = f.byte(3);
    r.Sprite = f.int16(4);
    r.OnlyOne = f.byte(5);
    r.HitChance = f.int16(6);
    r.DeathChance = f.int16(7);
    Viruses[n] = std::move(r);
    // OpenVirusEditor(n), which loads the record into the virus editor and shows it: it comes with the virus
    // editor.
}

void HandleNpcScript(const IncomingFields& f)
{
    const std::int32_t scriptNum = f.int32(1);
    const std::int16_t slot = f.int16(2);
    // Below access level 3, only the script and slot numbers are kept and a refusal line is shown;
    // no other field is read.
    if (GetPlayerAccess(MyIndex) < 3) {
        EditedNpcScript.ScriptNum = scriptNum;
        EditedNpcScript.NpcSlot = slot;
        AddChatLine("You don't have the correct access to do that!", 12, 7);
        return;
    }
    // Read whole first: a strict field that does not convert, or a field missing, leaves the script as it was.
    NpcScriptRecord script = EditedNpcScript;
    script.ScriptNum = scriptNum;
    script.NpcSlot = slot;
    // A script number of 0 or less keeps the previous name and messages in the copy.
    if (scriptNum > 0) {
        script.Name = f.text(3);
        script.MessageCount = f.byte(4);
        script.Messages.recreate(script.MessageCount, ConvMessageCap);
        for (int m = 1; m <= script.MessageCount; ++m) {
            // Each message takes 35 fields starting at field 5. For example, message 2 starts at
            // 40, its five four-field responses use 46..65, and its give, take and quest fields
            // use 66..74.
            const std::size_t at = 5 + 35 * std::size_t(m - 1);
            ConvMessage& c = script.Messages[m];
            c.Statement = f.text(at);
            c.Num = f.int32(at + 1);
            c.Action = f.strictByte(at + 2);
            c.ActionValue = f.strictInt16(at + 3);
            c.ActionArg1 = f.strictInt32(at + 4);
            c.ActionArg2 = f.strictInt32(at + 5);
            for (int r = 1; r <= 5; ++r) {
                const std::size_t ra = at + 6 + 4 * std::size_t(r - 1);
                ConvResponseSlot& response = c.Response[r];
                response.Target = f.byte(ra);
                response.Text = f.text(ra + 1);
                response.QuestNum = f.int16(ra + 2);
                response.QuestLevel = f.byte(ra + 3);
            }
            c.GiveItem = f.int32(at + 26);
            c.GiveValue = f.int32(at + 27);
            c.TakeItem = f.int32(at + 28);
            c.TakeValue = f.int32(at + 29);
            c.QuestNum1 = f.int16(at + 30);
            c.QuestLevel1 = f.byte(at + 31);
            c.QuestNum2 = f.int16(at + 32);
            c.QuestLevel2 = f.byte(at + 33);
            c.FailQuest = f.byte(at + 34);
        }
    }
    EditedNpcScript = std::move(script);
    // Pending UI events are processed before the scripting window opens.
    platform::DoEvents();
    OpenNpcScripting();
}

namespace {

// "3a" and "3b": the kind and the NPC or shop number, checked against the kind's table; nullopt for another
// kind, which changes nothing.
std::optional<std::pair<int, std::int32_t>> scanReport(const IncomingFields& f)
{
    // Only kind 0 (an NPC number) and kind 1 (a shop number) count. For any other kind, field 2 is
    // still read, but its value is discarded.
    const std::int32_t kind = f.int32(1);
    if (kind != 0 && kind != 1) {
        (void)f.int32(2);
        return std::nullopt;
    }
    return std::pair<int, std::int32_t>{kind, f.index(2, 1, kind == 0 ? NpcCount : ShopCount)};
}

} // namespace

void HandleItemScanHit(const IncomingFields& f)
{
    const auto report = scanReport(f);
    // The number is checked against its table even when no item editor is visible; the report
    // reaches an editor only when VisibleItemEditor returns one.
    if (frmItemEditor* editor = VisibleItemEditor(); editor && report)
        editor->AddScanHit(report->first, report->second);
}

void HandleItemScanProgress(const IncomingFields& f)
{
    const auto report = scanReport(f);
    if (frmItemEditor* editor = VisibleItemEditor(); editor && report)
        editor->SetScanProgress(report->first, report->second);
}

} // namespace velmora
