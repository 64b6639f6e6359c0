#pragma once
// The client under measurement and its server: a temporary program folder with the built art and settings
// that point at a fake server on this machine.
#include "tests/e2e/ClientProcess.h"
#include "tests/support/BuiltProgram.h"
#include "tests/support/FakeServer.h"
#include "tests/support/TempProgramFolder.h"

#include <string>

namespace velmora::test {

struct MeasuredSession {
    // `program`: the client to run ("" this build's).
    explicit MeasuredSession(const std::string& program) : client(folder.path(), program) {}

    // Prepares the folder and starts the client; "" when it runs, else what failed.
    std::string start()
    {
        folder.write("data/client.ini", "[SERVER]\r\nHost=127.0.0.1\r\nPort=" + std::to_string(server.port()) + "\r\n");
        if (!copyBuiltArt(folder.path()))
            return "no art in " + builtProgramFolder().string() + " (build it first)";
        if (!client.start())
            return "the client did not start\n" + client.errors();
        return {};
    }

    TempProgramFolder folder;
    FakeServer server;
    ClientProcess client;
};

} // namespace velmora::test
