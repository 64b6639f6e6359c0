#include "tests/e2e/GameEntry.h"

namespace velmora::test {

std::string logInToAcceptance(ClientProcess& client, FakeServer& server)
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
    server.send("3", {"1", "5", "", "", "0", "10", "5"});
    if (!server.waitForMessage("LOG"))
        return "no data request after the acceptance";
    return {};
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
    const std::string echo = sendEnterGame(server);
    if (echo.empty())
        return "no enciphered echo number";
    server.send("6f", {echo});
    if (!pumpUntil([&] { return client.command("visible frmMainVelmora") == "visible 1"; }))
        return "the game window was not shown";
    return {};
}

} // namespace velmora::test
