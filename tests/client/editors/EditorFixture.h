#pragma once
// The game fixture with a staff member of access level 5 and content to edit: classes Warrior, Mage and Archer
// (ClassCount 2), guilds, pet types, NPCs, viruses, shops and spells with names, and the item and sprite sheets.
#include "client/core/modGameLogic.h"
#include "client/editors/content/frmDeleteItem.h"
#include "client/editors/content/frmIndex.h"
#include "client/editors/content/frmItemEditor.h"
#include "client/net/modEditorRequests.h"
#include "client/records/SocialRecords.h"
#include "tests/client/gamewin/GameWindowFixture.h"

namespace velmora::test {

class EditorTest : public GameWindowTest {
public:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        me().Access = 5;
        BankExpansionSlots = {60, 120, 240}; // as start-up sets them
        setClasses({"Warrior", "Mage", "Archer"});
        GuildList[1].Name = "Knights";
        GuildList[2].Name = "Rogues";
        GuildList[60].Name = "Last";
        ResetPetTypes();
        GrowPetTypes(3, PetTypeCap);
        PetTypes[1].Name = "Wolf";
        PetTypes[2].Name = "Cat";
        PetTypes[3].Name = "Owl";
        Npcs[1].Name = "Rat";
        Npcs[7].Name = "Guard";
        Viruses[1].Name = "Pox";
        Viruses[2].Name = "Flu";
        Shops[3].Name = "Armoury";
        Spells[4].Name = "Fireball";
    }

    static void setClasses(const std::vector<const char*>& names)
    {
        Classes.recreate(int(names.size()) - 1, 255);
        for (std::size_t c = 0; c < names.size(); ++c)
            Classes[int(c)].Name = names[c];
        ClassCount = static_cast<std::uint8_t>(names.size() - 1);
    }

    static frmItemEditor& itemEditor() { return platform::forms::get<frmItemEditor>(); }

    // The "0d" fields for item n as the server sends the record (the class flags 0..ClassCount last).
    static std::vector<std::string> itemForEditing(std::int32_t n, const ItemRecord& r)
    {
        std::vector<std::string> f{std::to_string(n), r.Name.trimmed(), std::to_string(r.Pic), std::to_string(r.Type),
                                   r.Description.trimmed(), std::to_string(r.LevelReq), std::to_string(r.CarryOne),
                                   std::to_string(r.DistanceGrab), std::to_string(r.SoulEnabled),
                                   std::to_string(r.SoulType), std::to_string(r.Data1), std::to_string(r.Data2),
                                   std::to_string(r.Data3), r.DataText, std::to_string(r.GuildReq),
                                   std::to_string(r.Data4), std::to_string(r.DiceRoll)};
        for (int c = 0; c <= ClassCount; ++c)
            f.push_back(std::to_string(r.ClassReq[c]));
        return f;
    }
};

} // namespace velmora::test
