#include "tests/e2e/GameEntry.h"

namespace velmora::test {

namespace {

// The log-in panel, the updater and version checks, up to the enciphered log-in.
std::string logInToCharacterChoice(ClientProcess& client, FakeServer& server)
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
    return {};
}

// The acceptance: own player 1 of 5; with `loadCaches` the client loads its record caches first.
std::string acceptAndRequestData(FakeServer& server, bool loadCaches = false)
{
    server.send("3", {"1", "5", "", "", loadCaches ? "1" : "0", "10", "5"});
    if (!server.waitForMessage("LOG"))
        return "no data request after the acceptance";
    return {};
}

std::string enterAfterAcceptance(ClientProcess& client, FakeServer& server)
{
    const std::string echo = sendEnterGame(server);
    if (echo.empty())
        return "no enciphered echo number";
    server.send("6f", {echo});
    if (!pumpUntil([&] { return client.command("visible frmMainVelmora") == "visible 1"; }))
        return "the game window was not shown";
    return {};
}

} // namespace

std::string logInToAcceptance(ClientProcess& client, FakeServer& server)
{
    if (std::string failed = logInToCharacterChoice(client, server); !failed.empty())
        return failed;
    return acceptAndRequestData(server);
}

std::string logInAsCharacterToAcceptance(ClientProcess& client, FakeServer& server)
{
    if (std::string failed = logInToCharacterChoice(client, server); !failed.empty())
        return failed;
    server.send("2", {"Mira", "Mira", "Knight", "12", "1", "0", "", "", "0", "0", "0", "", "", "0", "0", "0", "0"});
    if (!pumpUntil([&] { return client.command("visible picCharsMenu") == "visible 1"; }))
        return "no character list";
    if (client.command("click picCharSprite#0") != "clicked" || client.command("click picUseChar") != "clicked")
        return "the character list did not take the choice";
    if (!server.expectMessage("usechar", {"1", "Mira"}))
        return "no character choice";
    return acceptAndRequestData(server, true);
}

std::string sendEnterGame(FakeServer& server)
{
    server.send("6");
    const auto cld = server.waitForMessage("cld");
    if (!cld || !cld->enciphered || cld->fields.size() != 1)
        return {};
    return cld->fields[0];
}

std::string enterGame(ClientProcess& client, FakeServer& server)
{
    if (std::string failed = logInToAcceptance(client, server); !failed.empty())
        return failed;
    return enterAfterAcceptance(client, server);
}

std::string enterGameAsCharacter(ClientProcess& client, FakeServer& server)
{
    if (std::string failed = logInAsCharacterToAcceptance(client, server); !failed.empty())
        return failed;
    return enterAfterAcceptance(client, server);
}

} // namespace velmora::test
