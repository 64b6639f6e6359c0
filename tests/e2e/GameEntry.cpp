#include "tests/e2e/GameEntry.h"

namespace velmora::test {

namespace {

// The account's list with the character in slot 1 and two free slots; the person picks slot 1 and uses it.
std::string pickCharacter(ClientProcess& client, FakeServer& server, const std::string& character)
{
    server.send("2", {"Mira", character, "Knight", "12", "1", "0", "", "", "0", "0", "0", "", "", "0", "0", "0", "0"});
    if (!pumpUntil([&] { return client.command("visible picCharsMenu") == "visible 1"; }))
        return "the character list was not shown";
    if (client.command("click picCharSprite#0") != "clicked" || client.command("click picUseChar") != "clicked")
        return "the character list did not take the choice";
    if (!server.expectMessage("usechar", {"1", "Mira"})) // the slot and the account
        return "no request to use the character";
    return {};
}

} // namespace

std::string logInToAcceptance(ClientProcess& client, FakeServer& server, const GameEntryOptions& options)
{
    if (client.command("click picLogin") != "clicked" || client.command("settext txtName Mira") != "typed" ||
        client.command("settext txtPassword pw") != "typed" || client.command("click picConnect") != "clicked")
        return "the log-in panel did not take the log-in";
    if (!server.waitForClient() || !server.expectMessage("updaterchk", {"0"}))
        return "no updater check";
    server.send("4y", {"1"});
    if (!server.waitForMessage("vchk"))
        return "no version check";
    server.send("4i", {"0"});
    const auto login = server.nextMessage();
    if (!login || !login->enciphered || login->id != "xlogin1x")
        return "no enciphered log-in";
    if (!options.character.empty()) {
        if (std::string failed = pickCharacter(client, server, options.character); !failed.empty())
            return failed;
    }
    server.send("3", {"1", std::to_string(options.players), "", "", options.loadCaches ? "1" : "0", "10", "5"});
    // Loading the record caches comes first, which on a busy machine under a sanitizer takes a while.
    if (!server.waitForMessage("LOG", options.loadCaches ? 20000 : 3 * kDefaultWaitMs))
        return "no data request after the acceptance";
    return {};
}

std::string sendEnterGame(FakeServer& server)
{
    server.send("6");
    // Entering builds the game window and loads its pictures: on a busy machine under a sanitizer that can take
    // longer than an ordinary answer.
    const auto cld = server.waitForMessage("cld", 20000);
    if (!cld || !cld->enciphered || cld->fields.size() != 1)
        return {};
    return cld->fields[0];
}

std::string answerEcho(ClientProcess& client, FakeServer& server, const std::string& echo)
{
    server.send("6f", {echo});
    if (!pumpUntil([&] { return client.command("visible frmMainVelmora") == "visible 1"; }))
        return "the game window was not shown";
    return {};
}

std::string enterGame(ClientProcess& client, FakeServer& server, const GameEntryOptions& options)
{
    if (std::string failed = logInToAcceptance(client, server, options); !failed.empty())
        return failed;
    const std::string echo = sendEnterGame(server);
    if (echo.empty())
        return "no enciphered echo number";
    return answerEcho(client, server, echo);
}

std::vector<std::string> playerData(int n, const std::string& name, int map, int x, int y, int dir, int access,
                                    int invisible)
{
    const auto text = [](int value) { return std::to_string(value); };
    // number, name, sprite, map, x, y, direction, access, PK state, name highlight, name mark, guild number,
    // guild name, guild rank, invisible, poisoned, resting, red name, chat bubble, emote, in a duel
    return {text(n), name, "3", text(map),       text(x), text(y), text(dir), text(access), "0", "0", "0",
            "0",     "",   "0", text(invisible), "0",     "0",     "0",       "0",          "0", "0"};
}

bool sendUnknownMap(FakeServer& server, const MapFixture& map)
{
    server.sendRaw(mapAnnouncementMessage(map));
    if (!server.expectMessage("needmap", {"yes"}))
        return false;
    server.sendRaw(wholeMapMessage(map) + mapItemsMessage(map) + mapNpcsMessage(map) + mapDoneMessage());
    return true;
}

} // namespace velmora::test
