// A staff member edits spells, shops, pet types, viruses, weather groups, music areas, capture areas and the
// sprites players may change to in the real program: each list message, Ok on the list and its "EDIT" request,
// the edit message, a person's edits, Ok and the saved bytes; the fake server then answers a second "EDIT" with
// the record it received, and Ok unchanged sends the same bytes again.
#include "assets/sound/MusicTitles.h"
#include "tests/e2e/ClientProcess.h"
#include "tests/e2e/GameEntry.h"
#include "tests/support/BuiltProgram.h"
#include "tests/support/FakeServer.h"
#include "tests/support/Golden.h"
#include "tests/support/MapMessages.h"
#include "tests/support/ProtocolMessages.h"
#include "tests/support/TempProgramFolder.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <sstream>

namespace velmora::test {
namespace {

constexpr int kSpriteCount = 10; // as the log-in reply of enterGame sets it

// "0c" for an item of the given type.
std::vector<std::string> item(int n, const std::string& name, int type)
{
    return {std::to_string(n), name, "3", std::to_string(type), "0", "0", "0", "0", "0", "0"};
}

class ContentEditorsE2ETest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_.write("data/client.ini", loopbackServerSettings(server_.port()));
        ASSERT_TRUE(copyBuiltArt(folder_.path()));
        ASSERT_TRUE(copyBuiltFiles(folder_.path(), {"sfx/magic/magic3.wav", "sfx/music/music2.mp3"}));
        client_.setEnvironment("VELMORA_AUDIO_LOG", folder_.file("audio.log").string());
        ASSERT_TRUE(client_.start()) << client_.errors();
        ASSERT_EQ(enterGame(client_, server_), "");
        server_.send("g", playerData(1, "Mira", kMap, 4, 6, 1, 5));
        MapFixture map = fixtureMap();
        map.number = kMap;
        ASSERT_TRUE(sendUnknownMap(server_, map));
        ASSERT_TRUE(pumpUntil([&] { return command("own").rfind("own 7 4 6", 0) == 0; })) << command("own");
        std::vector<std::string> classes{"1"};
        for (const char* name : {"Warrior", "Mage"})
            classes.insert(classes.end(), {name, "10", "10", "10", "1", "1", "1", "1", "1"});
        server_.send("5", classes);
        server_.send("0c", item(5, "Gold", 12));
        server_.send("0c", item(9, "Sword", 1));
    }

    std::string command(const std::string& line) { return client_.command(line); }
    void click(const std::string& control) { EXPECT_EQ(command("click " + control), "clicked") << control; }
    bool visible(const std::string& control) { return command("visible " + control) == "visible 1"; }
    void waitShown(const std::string& window) { ASSERT_TRUE(pumpUntil([&] { return visible(window); })) << window; }
    void waitGone(const std::string& window) { EXPECT_TRUE(pumpUntil([&] { return !visible(window); })) << window; }
    void set(const std::string& control, int value)
    {
        EXPECT_EQ(command("setvalue " + control + " " + std::to_string(value)), "value set") << control;
    }
    void type(const std::string& control, const std::string& text)
    {
        EXPECT_EQ(command("settext " + control + " " + text), "typed") << control;
    }
    void select(const std::string& list, int line)
    {
        EXPECT_EQ(command("select " + list + " " + std::to_string(line)), "selected") << list;
    }
    std::string text(const std::string& control)
    {
        const std::string answer = command("text " + control);
        return answer.size() >= 5 ? answer.substr(5) : answer;
    }
    std::vector<std::string> lines(const std::string& list)
    {
        const QStringList all = QString::fromStdString(command("lines " + list)).mid(6).split(QLatin1Char('\t'));
        std::vector<std::string> out;
        for (const QString& l : all)
            out.push_back(l.toStdString());
        return out;
    }
    std::string lineOf(const std::string& list, std::size_t line)
    {
        const auto all = lines(list);
        return line < all.size() ? all[line] : "(no line " + std::to_string(line) + ")";
    }
    // The list message shows the index list; line `line` and Ok ask for that entry.
    void chooseFromIndex(const std::string& listMessage, int line, const std::string& request)
    {
        server_.send(listMessage);
        waitShown("frmIndex");
        select("frmIndex.lstIndex", line);
        click("frmIndex.cmdOk");
        EXPECT_TRUE(server_.expectMessage(request, {std::to_string(line + 1)})) << request;
    }
    // Waits for `id`, keeps its bytes for the golden file and returns its fields.
    std::vector<std::string> saved(const std::string& id)
    {
        const auto message = server_.waitForMessage(id);
        EXPECT_TRUE(message.has_value()) << id;
        if (!message)
            return {};
        EXPECT_EQ(message->enciphered, id == "SAVESPELL") << id; // only the spell travels enciphered
        golden_ += "# " + id + "\n" + describeBytes(buildMessage(id, message->fields), 8192) + "\n";
        return message->fields;
    }
    std::string heard() { return folder_.read("audio.log").value_or(""); }
    // The server answers the next request with what it received: list line, edit message, Ok unchanged, and the
    // same save comes back.
    void roundTrip(const std::string& listMessage, int line, const std::string& request, const std::string& editId,
                   const std::vector<std::string>& edit, const std::string& window, const std::string& saveId,
                   const std::vector<std::string>& firstSave)
    {
        chooseFromIndex(listMessage, line, request);
        server_.send(editId, edit);
        waitShown(window);
        click(window + ".cmdOk");
        EXPECT_EQ(saved(saveId), firstSave) << saveId;
        waitGone(window);
    }

    FakeServer server_;
    TempProgramFolder folder_;
    ClientProcess client_{folder_.path()};
    std::string golden_;
};

TEST_F(ContentEditorsE2ETest, SpellsShopsAndPetTypesRoundTrip)
{
    // Spells: "0r", "EDITSPELL", "0t"; the person makes a big "Sub HP" spell with an offset, tests its sound.
    chooseFromIndex("0r", 3, "EDITSPELL");
    server_.send("0t", {"4", "Fireball", "0", "3", "10", "0", "7", "0", "100", "20", "0", "2", "15"});
    waitShown("frmSpellEditor");
    EXPECT_EQ(text("frmSpellEditor"), "Spell Editor (Spell #4)");
    type("frmSpellEditor.txtName", "Fire Rain");
    select("frmSpellEditor.cmbClassReq", 2);
    select("frmSpellEditor.cmbType", 3);
    EXPECT_TRUE(visible("frmSpellEditor.sldPoisonChance"));
    set("frmSpellEditor.scrlVitalMod", 120);
    set("frmSpellEditor.sldPoisonChance", 35);
    set("frmSpellEditor.scrlSFX", 3);
    click("frmSpellEditor.cmdTestSFX");
    EXPECT_TRUE(pumpUntil([&] { return heard().find("magic3.wav") != std::string::npos; })) << heard();
    click("frmSpellEditor.optAnimType#1");
    set("frmSpellEditor.scrlAnim2", 2);
    select("frmSpellEditor.cmbAnimOffset", 2);
    click("frmSpellEditor.cmdOk");
    const auto spell = saved("SAVESPELL");
    ASSERT_EQ(spell.size(), 14u);
    EXPECT_EQ(spell[6], "2");
    waitGone("frmSpellEditor");
    // The server's copy carries no offset: the client keeps the one it saved.
    roundTrip("0r", 3, "EDITSPELL", "0t",
              {spell[0], spell[1], spell[2], spell[3], spell[4], spell[5], spell[7], spell[8], spell[9], spell[10],
               spell[11], spell[12], spell[13]},
              "frmSpellEditor", "SAVESPELL", spell);

    // Shops: two offers updated, one paid with real money, then "List Maps".
    chooseFromIndex("0o", 2, "EDITSHOP");
    std::vector<std::string> shop{"3", "Armoury", "Welcome", "Bye", "0"};
    for (int i = 0; i < 8 * 16; ++i)
        shop.push_back("0");
    server_.send("0q", shop);
    waitShown("frmShopEditor");
    EXPECT_EQ(text("frmShopEditor"), "Shop Editor (Shop #3)");
    const auto amounts = [&] {
        for (int k = 0; k < 3; ++k) {
            type("frmShopEditor.txtItemGiveValue#" + std::to_string(k), "1");
            type("frmShopEditor.txtItemGetValue#" + std::to_string(k), "1");
        }
    };
    select("frmShopEditor.lstTradeItem", 2);
    amounts();
    select("frmShopEditor.cmbItemGive#0", 5);
    type("frmShopEditor.txtItemGiveValue#0", "2");
    select("frmShopEditor.cmbItemGet#0", 9);
    type("frmShopEditor.txtLeastLevel", "10");
    click("frmShopEditor.cmdUpdate");
    EXPECT_EQ(command("value frmShopEditor.lstTradeItem"), "value 0");
    select("frmShopEditor.lstTradeItem", 0);
    amounts();
    click("frmShopEditor.optGiveType#1");
    type("frmShopEditor.txtPaypalValue", "4.5");
    select("frmShopEditor.cmbItemGet#1", 9);
    click("frmShopEditor.cmdUpdate");
    EXPECT_EQ(lineOf("frmShopEditor.lstTradeItem", 0), "1: $4.5 for 1 Sword (#9) (Any Level)");
    EXPECT_EQ(lineOf("frmShopEditor.lstTradeItem", 2), "3: 2 Gold (#5) for 1 Sword (#9) (Level > 10)");
    EXPECT_EQ(command("menuclick frmShopEditor.mnuListMaps"), "menu clicked");
    EXPECT_TRUE(server_.expectMessage("mapshopsearch", {"3"}));
    click("frmShopEditor.chkFixesItems");
    click("frmShopEditor.cmdOk");
    const auto savedShop = saved("SAVESHOP");
    waitGone("frmShopEditor");
    roundTrip("0o", 2, "EDITSHOP", "0q", savedShop, "frmShopEditor", "SAVESHOP", savedShop);

    // Pet types: STR 0 opens as 5; a growth stage added, a duplicate refused, Cancel keeps it, a later Ok sends it.
    server_.send("6x", {"3", "Owl", "4"});
    chooseFromIndex("6w", 2, "EDITPET");
    server_.send("6y", {"3", "Owl", "4", "0", "7", "50", "0", "0"});
    waitShown("frmPetEditor");
    EXPECT_EQ(text("frmPetEditor.lblSTR"), "5");
    select("frmPetEditor.lstGrowth", 0);
    set("frmPetEditor.scrlGrowthLevel", 10);
    set("frmPetEditor.scrlGrowthSprite", 6);
    click("frmPetEditor.cmdSaveGrowth");
    select("frmPetEditor.lstGrowth", 1);
    EXPECT_EQ(command("later click frmPetEditor.cmdSaveGrowth"), "later");
    ASSERT_TRUE(client_.waitForBox("You have a growth entry for that level already!\\nYou must either delete it first "
                                   "or edit it instead!"));
    EXPECT_EQ(command("answer Ok"), "answered");
    click("frmPetEditor.cmdCancel");
    waitGone("frmPetEditor");
    EXPECT_TRUE(server_.expectNothing(200));
    server_.send("6y", {"3", "Owl", "4", "0", "7", "50", "1", "0", "10", "6"});
    waitShown("frmPetEditor");
    type("frmPetEditor.txtName", "Great Owl");
    click("frmPetEditor.cmdOk");
    const auto pet = saved("SAVEPET");
    ASSERT_GE(pet.size(), 10u);
    EXPECT_EQ(pet[3], "5");
    waitGone("frmPetEditor");
    std::vector<std::string> again = pet;
    std::swap(again[6], again[7]); // "6y" carries the growth count before the flag
    roundTrip("6w", 2, "EDITPET", "6y", again, "frmPetEditor", "SAVEPET", pet);

    EXPECT_TRUE(matchesGoldenFile(sourcePath("tests/e2e/contenteditors/golden/spells_shops_pets.txt"), golden_));
}

TEST_F(ContentEditorsE2ETest, VirusesWeatherMusicCaptureAreasAndSpritesRoundTrip)
{
    // Viruses.
    chooseFromIndex("7x", 1, "EDITVIRUS");
    server_.send("7y", {"2", "Flu", "0", "0", "1", "30", "70"});
    waitShown("frmVirusEditor");
    click("frmVirusEditor.chkChangesSprite");
    set("frmVirusEditor.scrlSprite", 3);
    set("frmVirusEditor.scrlHitChance", 12);
    click("frmVirusEditor.cmdOk");
    const auto virus = saved("SAVEVIRUS");
    waitGone("frmVirusEditor");
    roundTrip("7x", 1, "EDITVIRUS", "7y", virus, "frmVirusEditor", "SAVEVIRUS", virus);

    // Weather: chance 0 refused, 12.9 stored as 12; snow 30 shows 70% and 30%.
    chooseFromIndex("3x", 6, "EDITWEATHER");
    server_.send("3w", {"7", "Coast", "3", "300", "30", "1"});
    waitShown("frmWeatherEditor");
    EXPECT_EQ(text("frmWeatherEditor.lblRainChance"), "70%");
    EXPECT_EQ(text("frmWeatherEditor.lblSnowChance"), "30%");
    type("frmWeatherEditor.txtChance", "0");
    EXPECT_EQ(command("later click frmWeatherEditor.cmdOk"), "later");
    ASSERT_TRUE(client_.waitForBox("Change chance must be 1 - 32767!"));
    EXPECT_EQ(command("answer Ok"), "answered");
    EXPECT_TRUE(visible("frmWeatherEditor"));
    type("frmWeatherEditor.txtChance", "12.9");
    set("frmWeatherEditor.sldChance", 45);
    click("frmWeatherEditor.cmdOk");
    const auto weather = saved("SAVEWEATHER");
    ASSERT_EQ(weather.size(), 5u);
    EXPECT_EQ(weather[3], "12");
    waitGone("frmWeatherEditor");
    std::vector<std::string> weatherAgain = weather;
    weatherAgain.push_back("1"); // the current state, which the save leaves out
    roundTrip("3x", 6, "EDITWEATHER", "3w", weatherAgain, "frmWeatherEditor", "SAVEWEATHER", weather);

    // Music: the title follows the number; Play starts it.
    chooseFromIndex("7d", 2, "EDITMUSIC");
    server_.send("7e", {"3", "Harbour", "0", "0"});
    waitShown("frmMusicEditor");
    EXPECT_EQ(text("frmMusicEditor.lblSongName"), "");
    set("frmMusicEditor.scrlMusic", 2);
    EXPECT_EQ(text("frmMusicEditor.lblSongName"), std::string(assets::BuiltInMusicTitles[1]));
    click("frmMusicEditor.chkLoop");
    click("frmMusicEditor.cmdMusicPlay");
    EXPECT_TRUE(pumpUntil([&] { return heard().find("music play 2") != std::string::npos; })) << heard();
    click("frmMusicEditor.cmdOk");
    const auto music = saved("SAVEMUSIC");
    waitGone("frmMusicEditor");
    roundTrip("7d", 2, "EDITMUSIC", "7e", music, "frmMusicEditor", "SAVEMUSIC", music);

    // Capture areas: "7k" names show in the list.
    server_.send("7k", {"12", "North Keep"});
    server_.send("7j");
    waitShown("frmIndex");
    const auto areas = lines("frmIndex.lstIndex");
    ASSERT_EQ(areas.size(), 50u);
    EXPECT_EQ(areas[11], "12: North Keep");
    chooseFromIndex("7j", 11, "EDITGCA");
    server_.send("7l", {"12", "North Keep"});
    waitShown("frmGuildCaptureArea");
    EXPECT_EQ(text("frmGuildCaptureArea"), "Guild Capture Area Editor (Area #12)");
    type("frmGuildCaptureArea.txtName", " Keep of the North ");
    click("frmGuildCaptureArea.cmdOk");
    const auto area = saved("SAVEGCA");
    waitGone("frmGuildCaptureArea");
    roundTrip("7j", 11, "EDITGCA", "7l", area, "frmGuildCaptureArea", "SAVEGCA", area);

    // Available sprites: "2f" then "2g"; a toggle rewrites its line; Cancel sends nothing; Ok sends the flags.
    std::vector<std::string> flags(std::size_t(kSpriteCount) + 1, "0");
    flags[1] = "1";
    server_.send("2f", flags);
    server_.send("2g");
    waitShown("frmAvailableSprites");
    EXPECT_EQ(lineOf("frmAvailableSprites.lstSprites", 1), "sprite 1 is available");
    set("frmAvailableSprites.scrlSprite", 2);
    click("frmAvailableSprites.chkAvailable");
    EXPECT_EQ(lineOf("frmAvailableSprites.lstSprites", 2), "sprite 2 is available");
    EXPECT_EQ(lineOf("frmAvailableSprites.lstSprites", 3), "sprite 3 is not");
    click("frmAvailableSprites.cmdCancel");
    waitGone("frmAvailableSprites");
    EXPECT_TRUE(server_.expectNothing(200));
    server_.send("2g");
    waitShown("frmAvailableSprites");
    click("frmAvailableSprites.cmdOk");
    const auto available = saved("availablesprites");
    ASSERT_EQ(available.size(), flags.size());
    EXPECT_EQ(available[2], "1");
    server_.send("2f", available);
    server_.send("2g");
    waitShown("frmAvailableSprites");
    click("frmAvailableSprites.cmdOk");
    EXPECT_EQ(saved("availablesprites"), available);

    // A sprite-change item used: the chooser opens for its slot.
    server_.send("0c", item(20, "Mirror", 17));
    server_.send("8", {"4", "20", "1", "0", "0", ""});
    server_.send("2h", {"5"}); // an empty slot: nothing opens
    server_.send("2h", {"4"});
    ASSERT_TRUE(pumpUntil([&] { return visible("frmSpriteChange2"); }));

    EXPECT_TRUE(matchesGoldenFile(sourcePath("tests/e2e/contenteditors/golden/viruses_weather_music_areas_sprites.txt"),
                                  golden_));
}

} // namespace
} // namespace velmora::test
