// The staff commands and staff prefixes as a staff member types them: one row per case, the own access level
// first, then the typed keys against the exact requests (enciphered ones shown deciphered), the chat lines
// printed, the chat line left afterwards and the windows shown.
#include "client/admin/frmAdminCreatePet.h"
#include "client/admin/frmAdminDataTester.h"
#include "client/admin/frmAdminList.h"
#include "client/admin/frmAdminPlayerInfo.h"
#include "client/admin/frmBanTime.h"
#include "client/admin/frmChangeName.h"
#include "client/admin/frmDebug.h"
#include "client/admin/frmMapReport.h"
#include "client/admin/frmNPCList.h"
#include "client/admin/frmNPCViewer.h"
#include "client/admin/frmWheelofChance.h"
#include "client/core/modGameLogic.h"
#include "client/editors/map/frmMapEditor.h"
#include "client/records/LoginRecords.h"
#include "client/records/MapEditorRecord.h"
#include "tests/client/chat/ChatRows.h"

namespace velmora::test {
namespace {

// Runs staff chat commands typed at a given access level as table rows through
// ChatLineTest::runRows. Each row checks the requests sent, the lines printed, the chat line left
// and, where given, the windows opened. at() wraps each row's setup so that the access level, the
// map count and the NPC list flag are set before the row's own setup. help() builds the expected
// /admin lines for a level. shownOverTheGame builds a check that a window opened over the main
// form, then hides it for the next row. kMaps is the map count every row sees, so map numbers 1 to
// 20 are valid; 0 and 21 are rejected, and the map report lists 20 entries.
constexpr std::int32_t kMaps = 20;

// A row typed by a player of the given access level.
Row at(int access, Row row)
{
    // The old setup is copied into the capture before row.setup is replaced, so the new lambda
    // calls the row's own setup rather than itself. runRows runs this after its own reset to
    // access 0, so the level set here is the one in effect.
    row.setup = [access, setup = row.setup] {
        SetPlayerAccess(1, access);
        MapCount = kMaps;
        NpcListLoaded = false;
        if (setup)
            setup();
    };
    // The row is returned by value with only its setup replaced.
    return row;
}

// The "/admin" help: four lines always, then one per level reached.
std::vector<Printed> help(int access)
{
    // Eight lines in all: a header, two prefix lines, then one per staff level from monitor up to
    // high admin.
    static const char* const kLines[] = {
        "Available Commands:",
        "\"msghere = Global Admin Message",
        "=msghere = Private Admin Message",
        "monitor: /admin, /kick, /opt",
        "mapper: /loc, /map, /warpmeto, /warptome, /warpto, /warpplayer, /setsprite, /sprite, /mapreport, /respawn, "
        "/motd, /banlist, /ban, /bantime, /delban, /voice, /searchmap, /mapsearch, /jail, /timeout, /setinvis, "
        "/mapwarp, /storepet, /giveitem",
        "developer: /edititem, /editnpc, /editshop, /editspell, /editpet, /editweather, /editguildcapture, "
        "/editmusic, /editspritechange, /editquest, /global on|off, /playerinv, /weather, /npcmapsearch, /editconv, "
        "/editvirus, /cycle (0-7), /listnpcs",
        "low admin: /setaccess, /admotd, /shutdown, /instshutdown, /hpregen",
        "high admin: /destroybanlist, /settings, /viewnpc, /changename, /resetstats, @|guild|message",
    };
    std::vector<Printed> lines;
    // 3 + access lines: level 1 gives the header, the two prefixes and the monitor line (four
    // lines), and level 5 gives all eight. Each is printed in colour 5 on channel 7.
    for (int i = 0; i < 3 + access; ++i)
        lines.push_back({kLines[i], 5, 7});
    return lines;
}

// The returned check stops at the ASSERT if the window was never loaded. Otherwise it requires the
// window to be visible and parented to the main form, then hides it so the next row starts with it
// hidden.
template <class T>
std::function<void()> shownOverTheGame(const char* name)
{
    return [name] {
        SCOPED_TRACE(name);
        ASSERT_TRUE(platform::forms::isLoaded<T>());
        T& window = platform::forms::get<T>();
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.parentWidget(), &platform::forms::get<frmMainVelmora>());
        window.hide();
    };
}

// Adds only a TearDown that puts MapCount back to 0, because every at() row sets it to kMaps.
class StaffCommandsTest : public ChatLineTest {
protected:
    void TearDown() override
    {
        MapCount = 0;
        // The base TearDown runs after the reset, matching the reverse of the setup order.
        ChatLineTest::TearDown();
    }
};

// A command below the typed level is not rejected; it is sent as map chat instead. For example,
// /warpto at level 1 becomes a say request. Level 5 reaches every lower block, and the * prefixes
// need level 5. Some words must be typed in exact case and others in any case. /admin also matches
// as the start of a longer word.
TEST_F(StaffCommandsTest, TheLevelBlocksDecideWhatIsACommand)
{
    // Row layout: name, typed keys, requests sent, lines printed, chat line left, then an optional
    // setup and check.
    const std::vector<Row> rows = {
        at(1, {"a level-1 /warpto is map chat", "/warpto 5\r", {say("/warpto 5")}, {}, ""}),
        at(0, {"/admin for a player is map chat", "/admin\r", {say("/admin")}, {}, ""}),
        at(2, {"a developer command at level 2 is map chat", "/edititem 5\r", {say("/edititem 5")}, {}, ""}),
        at(3, {"a low admin command at level 3 is map chat", "/setaccess 4 Bob\r", {say("/setaccess 4 Bob")}, {}, ""}),
        at(4, {"the highest staff prefixes at level 4 are map chat", "*!*x\r*@*y\r", {say("*!*x"), say("*@*y")}, {}, ""}),
        at(5, {"level 5 reaches a level-1 command", "/banlist\r", {"BANLIST<FE><ED>"}, {}, ""}),
        at(1, {"/admin at level 1: the four lines", "/admin\r", {}, help(1), ""}),
        at(3, {"/admin at level 3, also as the start of a word", "/ADMINS\r", {}, help(3), ""}),
        at(5, {"/admin at level 5", "/admin\r", {}, help(5), ""}),
        at(2, {"words in exact case: another case is map chat",
               "/BANLIST\r/Respawn\r/MOTD Welcome!\r/SearchMap abcd\r/MapWarp\r",
               {say("/BANLIST"), say("/Respawn"), say("/MOTD Welcome!"), say("/SearchMap abcd"), say("/MapWarp")},
               {},
               ""}),
        at(5, {"the editors' words in exact case",
               "/EditItem 7\r/EDITNPC 3\r/ListNpcs\r/Editvirus\r/EditConv\r/EditPet\r/PlayerInv Bob\r/NpcMapSearch 4\r"
               "/ADMOTD hi\r",
               {say("/EditItem 7"), say("/EDITNPC 3"), say("/ListNpcs"), say("/Editvirus"), say("/EditConv"),
                say("/EditPet"), say("/PlayerInv Bob"), say("/NpcMapSearch 4"), say("/ADMOTD hi")},
               {},
               ""}),
        at(5, {"words in any case", "/KICK Bob\r/SetInvis\r/HPREGEN\r",
               {"KICKPLAYER<FE>Bob<FE><FE><ED>", "SETINVISIBLE<FE><ED>", "autoregenhp<FE><ED>"}, {}, ""}),
    };
    // runRows resets the chat state and the player for every row, so rows do not depend on one
    // another.
    runRows(rows);
}

// For /kick, the reason follows ">>", and only the part before a second ">>" is sent. A missing
// name sends nothing. The two staff message prefixes collapse runs of blanks. Only the " prefix at
// level 5 refuses mostly-capital text. /voice and /opt need a blank before their argument, and a
// lone blank after the word leaves the line in the box.
TEST_F(StaffCommandsTest, MonitorCommandsAndTheStaffChannels)
{
    const std::vector<Row> rows = {
        at(1, {"/kick with and without a reason",
               "/kick Bob >> spamming\r/kick  Bob \r/kick Ann >> a >> b\r/kick >> x\r/kick\r/kick \r",
               {"KICKPLAYER<FE>Bob<FE>spamming<FE><ED>", "KICKPLAYER<FE>Bob<FE><FE><ED>",
                "KICKPLAYER<FE>Ann<FE>a<FE><ED>"},
               {},
               ""}),
        at(1, {"global staff message, collapsed",
               "\"  hello   all \r\"   \r",
               {"globalmsg<FE>hello all<FE><ED>"},
               {},
               ""}),
        at(5, {"global staff message: usage and the shouting test",
               "\"\r\"HELLO THERE ALL\r",
               {},
               {{"Usage: \"msghere", 4, 4}, {"Please refrain from using too many capital letters.", 15, 2}},
               ""}),
        at(1, {"staff channel: usage, collapsed, no shouting test",
               "=\r=hello\r= HELLO   THERE ALL\r",
               {"adminmsg<FE>hello<FE><ED>", "adminmsg<FE>HELLO THERE ALL<FE><ED>"},
               {{"Usage: =msghere", 4, 4}},
               ""}),
        at(1, {"/voice", "/voice Bob\r/voiceBob\r", {enciphered("PLAYERVOICE<FE>Bob<FE>"), say("/voiceBob")}, {}, ""}),
        at(1, {"/voice with nothing after the blank keeps the line", "/voice \r", {}, {}, "/voice "}),
        at(1, {"/opt",
               "/opt 5\r/opt 2.5\r/opt abc\r/opt -3\r/opt\r",
               {"voiceopt<FE>5<FE><ED>", "voiceopt<FE>2.5<FE><ED>", say("/opt")},
               {},
               ""}),
        at(1, {"/opt with nothing after the blank keeps the line", "/opt \r", {}, {}, "/opt "}),
    };
    // Each row runs with its own access level set through at().
    runRows(rows);
}

// Map numbers are checked against kMaps, and text beyond 32 bits counts as invalid. An open map
// editor blocks the map lists. /ban and /kick share the ">>" reason format. /giveitem takes an
// item number from 1 to 2000 and an amount from 1 to 2147366918, with 1 as the default. An amount
// error leaves the typed line in the box.
TEST_F(StaffCommandsTest, MapperCommands)
{
    // Printed once for each rejected /warpplayer or /warpto. In the /warpplayer row that happens
    // four times: no arguments, 0, 21 and a number beyond 32 bits.
    const Printed invalidMap{"Invalid map number.", 4, 7};
    // Printed when a map list command is typed while the map editor window is shown.
    const Printed closeEditor{"Close map editor first.", 15, 7};
    const std::vector<Row> rows = {
        at(2, {"/loc", "/loc\r", {enciphered("REQUESTLOCATION<FE>")}, {}, ""}),
        at(2, {"/warpmeto and /warptome keep the separating blank",
               "/warpmeto Bob\r/warptome Bob\r/warpmeto \r/warptome\r",
               {enciphered("WARPMETO<FE> Bob<FE>"), enciphered("WARPTOME<FE> Bob<FE>")},
               {},
               ""}),
        at(2, {"/warpplayer",
               "/warpplayer 12 Bob Smith\r/warpplayer 20 Ann\r/warpplayer\r/warpplayer 0 Bob\r/warpplayer 21 Bob\r"
               "/warpplayer 99999999999 Bob\r",
               {enciphered("WARPPLAYER<FE>Bob Smith<FE>12<FE>"), enciphered("WARPPLAYER<FE>Ann<FE>20<FE>")},
               {invalidMap, invalidMap, invalidMap, invalidMap},
               ""}),
        at(2, {"/warpto", "/warpto 5\r/warpto  20 \r", {enciphered("WARPTO<FE>5<FE>"), enciphered("WARPTO<FE>20<FE>")},
               {}, ""}),
        at(2, {"/warpto outside the maps", "/warpto 0\r/warpto 21\r/warpto\r", {}, {invalidMap, invalidMap}, ""}),
        at(2, {"/map only as the whole line, /mapeditor as a word",
               "/map\r/MAP\r/mapeditor now\r/maps\r",
               {"REQUESTEDITMAP<FE><ED>", "REQUESTEDITMAP<FE><ED>", "REQUESTEDITMAP<FE><ED>", say("/maps")},
               {},
               ""}),
        at(2, {"/map while editing asks for nothing", "/map\r/mapeditor\r", {}, {}, "", [] { InEditor = true; },
               [] { InEditor = false; }}),
        at(2, {"/setsprite",
               "/setsprite 33\r/setsprite abc\r/setsprite\r/setsprite 99999999999\r",
               {enciphered("SETSPRITE<FE>33<FE>"), enciphered("SETSPRITE<FE>0<FE>")},
               {},
               ""}),
        at(2, {"/sprite",
               "/sprite 140 Bob Smith\r/sprite 140\r",
               {enciphered("PLSPRITE<FE>Bob Smith<FE>140<FE>")},
               {{"Invalid command format.", 12, 7}},
               ""}),
        at(2, {"map holders", "/findhold\r/listhold\r", {"searchmapholders<FE><ED>", "searchmapholders<FE><ED>"}, {}, ""}),
        at(2, {"with the map editor shown, the map lists wait for it to close",
               "/findhold\r/listhold\r/mapreport\r",
               {},
               {closeEditor, closeEditor, closeEditor},
               "",
               [] { platform::forms::get<frmMapEditor>().show(); },
               [] { platform::forms::unload<frmMapEditor>(); }}),
        at(2, {"/respawn", "/respawn\r", {"MAPRESPAWN<FE><ED>"}, {}, ""}),
        at(2, {"/motd: the editor, a new text, blanks only",
               "/motd\r/motd \r/motd Welcome!\r/motd    \r",
               {"reqedtmotd<FE><ED>", "reqedtmotd<FE><ED>", "SETMOTD<FE>Welcome!<FE><ED>"},
               {},
               ""}),
        at(2, {"/ban, also with an empty name",
               "/ban Bob >> cheating\r/ban  \r/bans\r",
               {"BANPLAYER<FE>Bob<FE>cheating<FE><ED>", "BANPLAYER<FE><FE><FE><ED>", say("/bans")},
               {},
               ""}),
        at(2, {"/ban with nothing after the blank keeps the line", "/ban \r", {}, {}, "/ban "}),
        at(2, {"/bantime with nothing after the blank keeps the line", "/bantime \r", {}, {}, "/bantime "}),
        at(2, {"/delban sends the text as typed", "/delban 9\r/delban  Bob\r",
               {enciphered("DELETEBAN<FE>9<FE>"), enciphered("DELETEBAN<FE> Bob<FE>")}, {}, ""}),
        at(2, {"/delban too short keeps the line", "/delban \r", {}, {}, "/delban "}),
        at(2, {"/searchmap and /mapsearch",
               "/searchmap  abcd\r/mapsearch  ab  \r/searchmap\r",
               {"searchmaptext<FE> abcd<FE><ED>"},
               {{"Search text must be at least 4 characters!", 15, 7}},
               ""}),
        at(2, {"/mapwarp", "/mapwarp\r", {"MAPWARPS<FE><ED>"}, {}, ""}),
        at(2, {"/jail and /timeout, trimmed",
               "/jail  Bob \r/timeout Bob\r/jail\r/timeout \r",
               {"jailplayer<FE>Bob<FE><ED>", "timeoutplayer<FE>Bob<FE><ED>"},
               {},
               ""}),
        at(2, {"/setinvis ignores what follows", "/setinvis\r/setinvisible now\r",
               {"SETINVISIBLE<FE><ED>", "SETINVISIBLE<FE><ED>"}, {}, ""}),
        at(2, {"/storepet",
               "/storepet  Bob \r/storepet\r",
               {enciphered("ADMSTOREPET<FE>Bob<FE>")},
               {{"Usage: /storepet playername", 4, 7}},
               ""}),
        at(2, {"/giveitem",
               "/giveitem 5\r/giveitem 2000 2147366918\r/giveitem 5 3 9\r/giveitem 2001 3\r/giveitem 0\r/giveitem\r",
               {"admgiveitem<FE>5<FE>1<FE><ED>", "admgiveitem<FE>2000<FE>2147366918<FE><ED>",
                "admgiveitem<FE>5<FE>1<FE><ED>"},
               {{"Invalid item number.", 4, 7}, {"Invalid item number.", 4, 7}, {"Usage: /giveitem #num #value", 4, 7}},
               ""}),
        at(2, {"/giveitem with an amount of 0 keeps the line",
               "/giveitem 5 0\r",
               {},
               {{"Value must be from 1 to 2147366918!", 4, 7}},
               "/giveitem 5 0"}),
        at(2, {"/giveitem with an amount beyond the largest, or beyond 32 bits, keeps the line",
               "/giveitem 5 99999999999\r",
               {},
               {{"Value must be from 1 to 2147366918!", 4, 7}},
               "/giveitem 5 99999999999"}),
    };
    // The mapper rows run at level 2, the lowest level that reaches them.
    runRows(rows);
}

// The editor requests send a number or 0, and /editvirus 2.5 goes out as 2. /global accepts on or
// off in any case. /playerinv treats a one-letter name like no name. /cycle takes 0 to 7,
// fractions allowed, and prints two usage lines otherwise. Without the NPC list, /listnpcs asks
// for it.
TEST_F(StaffCommandsTest, DeveloperCommands)
{
    // The two lines printed when /cycle has no value or a value outside 0 to 7.
    const std::vector<Printed> cycleUsage = {
        {"Usage: /cycle (0-7)", 5, 7},
        {"0 = midnight, 1 = 3am, 2 = 6am, 3 = 9am, 4 = noon, 5 = 3pm, 6 = 6pm, 7 = 9pm", 5, 7}};
    const std::vector<Row> rows = {
        at(3, {"editor requests with a number, 0 without one",
               "/edititem 7\r/edititem\r/editnpc 3\r/editvirus 2.5\r/editpet 4\r",
               {"REQUESTEDITITEM<FE>7<FE><ED>", "REQUESTEDITITEM<FE>0<FE><ED>", "REQUESTEDITNPC<FE>3<FE><ED>",
                "REQUESTEDITVIRUS<FE>2<FE><ED>", "REQUESTEDITPET<FE>4<FE><ED>"},
               {},
               ""}),
        at(3, {"/editconv", "/editconv\r", {"edtnpcsc<FE><ED>"}, {}, ""}),
        at(3, {"/editshop with a number", "/editshop 3\r/editshop\r",
               {"REQUESTEDITSHOP<FE>3<FE><ED>", "REQUESTEDITSHOP<FE>0<FE><ED>"}, {}, ""}),
        at(3, {"editors without a number, and the weather",
               "/editweather\r/editguildcapture\r/editmusic\r/editspell\r/editspritechange\r/editquest\r/weather\r",
               {"REQUESTEDITWEATHER<FE><ED>", "REQUESTEDITGCA<FE><ED>", "REQUESTEDITMUSIC<FE><ED>",
                enciphered("REQUESTEDITSPELL<FE>"), enciphered("REQUESTEDITAVSPRITES<FE>"), "REQUESTEDITQUEST<FE><ED>",
                "WEATHER<FE><ED>"},
               {},
               ""}),
        at(3, {"the editors' words in another case are map chat",
               "/EditShop 3\r/EditWeather\r/EDITGUILDCAPTURE\r/EditMusic\r/EditSpell\r/EditSpriteChange\r/EditQuest\r",
               {say("/EditShop 3"), say("/EditWeather"), say("/EDITGUILDCAPTURE"), say("/EditMusic"),
                say("/EditSpell"), say("/EditSpriteChange"), say("/EditQuest")},
               {},
               ""}),
        at(3, {"/listnpcs before the list has arrived asks for it", "/listnpcs\r", {"reqnpclistdata<FE><ED>"}, {}, ""}),
        at(3, {"/global on or off in any case",
               "/global ON\r/global  off \r/global yes\r",
               {enciphered("GLOBALCHAT<FE>1<FE>"), enciphered("GLOBALCHAT<FE>0<FE>")},
               {{"Invalid command usage.", 15, 7}},
               ""}),
        at(3, {"/global with nothing after the blank keeps the line", "/global \r", {}, {}, "/global "}),
        at(3, {"/playerinv",
               "/playerinv Bob\r/playerinv\r/playerinv B\r",
               {enciphered("REQPLINV<FE>Bob<FE>"), enciphered("REQPLINV<FE><FE>"), enciphered("REQPLINV<FE><FE>")},
               {},
               ""}),
        at(3, {"/npcmapsearch", "/npcmapsearch 42\r/npcmapsearch\r", {"mapnpcsearch<FE>42<FE><ED>"}, {}, ""}),
        at(3, {"/cycle accepts 0 to 7 with fractions", "/cycle 2.5\r/cycle 0\r/cycle 7\r",
               {"timecyc<FE>2.5<FE><ED>", "timecyc<FE>0<FE><ED>", "timecyc<FE>7<FE><ED>"}, {}, ""}),
        at(3, {"/cycle outside 0 to 7, or alone", "/cycle 8\r", {}, cycleUsage, ""}),
        at(3, {"/cycle alone", "/cycle\r", {}, cycleUsage, ""}),
    };
    // All developer rows run at level 3.
    runRows(rows);
}

// /setaccess reads the level from the character after the word and the name from two characters
// later; a letter gives 0 and a missing name sends nothing. The * prefixes keep their blanks as
// typed. /destroybanlist asks first and sends only on Yes. /resetstats with a name needs level 5
// and uses the other request when alone. Three words only open windows.
TEST_F(StaffCommandsTest, AdminCommands)
{
    // The confirmation text that /destroybanlist must show; the row setups expect it.
    const QString wipe = QStringLiteral(
        "Are you sure you wish to completely wipe the banlist? This action cannot be undone!");
    const std::vector<Row> rows = {
        at(4, {"/setaccess: the digit at 12, the name from 14",
               "/setaccess 4 Bob Smith\r/setaccess x Bob\r/setaccess 4\r",
               {enciphered("SETACCESS<FE>Bob Smith<FE>4<FE>"), enciphered("SETACCESS<FE>Bob<FE>0<FE>")},
               {},
               ""}),
        at(4, {"/admotd", "/admotd Staff meeting\r/admotd    \r/admotd\r",
               {"SETADMINMOTD<FE>Staff meeting<FE><ED>"}, {}, ""}),
        at(4, {"shutdowns and regeneration",
               "/shutdown\r/instshutdown\r/hpregen\r",
               {enciphered("1SHUTDOWN2SERVER3<FE>1<FE>"), enciphered("1SHUTDOWN2SERVER3<FE>2<FE>"),
                "autoregenhp<FE><ED>"},
               {},
               ""}),
        at(5, {"the highest staff prefixes: not collapsed, blanks only send nothing",
               "*!* Look  up\r*@*Boo\r*!*   \r*@*\r",
               {"torvaldmsg<FE> Look  up<FE><ED>", "fltmsg<FE>Boo<FE><ED>"},
               {},
               ""}),
        at(5, {"/destroybanlist answered Yes",
               "/destroybanlist\r",
               {enciphered("BANDESTROY<FE>")},
               {},
               "",
               [this, wipe] { dialogs_.expectMessage(wipe, QStringLiteral("Velmora"), platform::MsgResult::Yes); }}),
        at(5, {"/destroybanlist answered No",
               "/destroybanlist\r",
               {},
               {},
               "",
               [this, wipe] { dialogs_.expectMessage(wipe, QStringLiteral("Velmora"), platform::MsgResult::No); }}),
        at(5, {"/settings", "/settings\r", {enciphered("REQADMSETTINGS<FE>")}, {}, ""}),
        at(5, {"/resetstats with a name; alone it is the player's own",
               "/resetstats  Bob \r/resetstats \r/resetstats\r",
               {enciphered("ADMRESETSTATS<FE>Bob<FE>"), "resetstatreq<FE><ED>"},
               {{"Usage: /resetstats playername", 4, 7}},
               ""}),
        at(4, {"/resetstats with a name below level 5 is map chat", "/resetstats Bob\r", {say("/resetstats Bob")}, {},
               ""}),
        at(5, {"/debug", "/debug\r", {}, {}, "", {}, shownOverTheGame<frmDebug>("frmDebug")}),
        at(5, {"/makepet", "/makepet\r", {}, {}, "", {}, shownOverTheGame<frmAdminCreatePet>("frmAdminCreatePet")}),
        at(5, {"/casino", "/casino\r", {}, {}, "", {}, shownOverTheGame<frmWheelofChance>("frmWheelofChance")}),
    };
    // Rows switch between levels 4 and 5 through at().
    runRows(rows);
}

// Each row's check opens a staff window over the game and inspects its state. The map report lists
// kMaps entries with empty names, with its controls off until the names arrive. The ban dialog
// gets the name, and its Ban button sends the first reason. The NPC list window opens only once
// the list is loaded. /playerinv empties the inventory list.
TEST_F(StaffCommandsTest, CommandsThatOpenStaffWindows)
{
    const std::vector<Row> rows = {
        at(2, {"/mapreport: the numbered list, the controls off until the names arrive, then the request",
               "/mapreport\r",
               {"mapreport<FE><ED>"},
               {},
               "",
               {},
               [] {
                   // The window check runs first, so the report is known to be loaded and visible;
                   // it is already hidden when read below.
                   shownOverTheGame<frmMapReport>("frmMapReport")();
                   frmMapReport& report = platform::forms::get<frmMapReport>();
                   EXPECT_EQ(report.lstMapReport->ListCount(), kMaps);
                   // Index 4 is map 5; the list is numbered from 1, and an entry is only "N: "
                   // until the names arrive.
                   EXPECT_EQ(report.lstMapReport->List(4), QStringLiteral("5: "));
                   EXPECT_EQ(report.cmdWarp->text(), QStringLiteral("Warp to"));
                   for (QWidget* control : std::initializer_list<QWidget*>{
                            report.lstMapReport, report.txtSearch, report.cmdSearch, report.cmdSearchNext, report.cmdWarp})
                       EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
               }}),
        at(2, {"/bantime: the dialog with the name, and the reason its Ban sends",
               "/bantime  Bob >> spam >> more\r",
               {},
               {},
               "",
               {},
               [this] {
                   shownOverTheGame<frmBanTime>("frmBanTime")();
                   frmBanTime& dialog = platform::forms::get<frmBanTime>();
                   EXPECT_EQ(dialog.lblPlayerName->text(), QStringLiteral("Bob"));
                   const std::size_t before = receivedSoFar();
                   // Pressing the dialog's Ban button sends the request. Only its start is
                   // checked: the name, then "spam", the part of the reason before the second
                   // ">>".
                   dialog.cmdOk_Click();
                   const std::vector<std::string> sent = sentSince(before);
                   ASSERT_EQ(sent.size(), 1u);
                   EXPECT_TRUE(sent[0].starts_with("banexp<FE>Bob<FE>spam<FE>")) << sent[0];
               }}),
        at(3, {"/listnpcs once the list has arrived shows it", "/listnpcs\r", {}, {}, "",
               [] { NpcListLoaded = true; }, shownOverTheGame<frmNPCList>("frmNPCList")}),
        at(3, {"/playerinv empties the staff inventory list before asking",
               "/playerinv Bob\r",
               {enciphered("REQPLINV<FE>Bob<FE>")},
               {},
               "",
               [] { platform::forms::get<frmAdminPlayerInfo>().lstInv->AddItem(QStringLiteral("Sword")); },
               [] { EXPECT_EQ(platform::forms::get<frmAdminPlayerInfo>().lstInv->ListCount(), 0); }}),
        at(5, {"/changename", "/changename\r", {}, {}, "", {}, shownOverTheGame<frmChangeName>("frmChangeName")}),
        at(5, {"/viewnpc", "/viewnpc\r", {}, {}, "", {}, shownOverTheGame<frmNPCViewer>("frmNPCViewer")}),
        at(5, {"/tmpdebug", "/tmpdebug\r", {}, {}, "", {}, shownOverTheGame<frmAdminList>("frmAdminList")}),
        at(5, {"/packettest", "/packettest\r", {}, {}, "", {},
               shownOverTheGame<frmAdminDataTester>("frmAdminDataTester")}),
    };
    // All window rows share one runRows pass. Each check hides its window before the next row
    // starts.
    runRows(rows);
}

} // namespace
} // namespace velmora::test
