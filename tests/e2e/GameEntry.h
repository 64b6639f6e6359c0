#pragma once
// Takes a started client into the game against a fake server, as a person and the game server would: log-in
// with the version check, the character's acceptance (own player 1 of 5 unless told), "6", the enciphered "cld" and its
// echo in "6f".
#include "tests/e2e/ClientProcess.h"
#include "tests/support/FakeServer.h"
#include "tests/support/MapMessages.h"

#include <string>
#include <vector>

namespace velmora::test {

// The map the roads' characters stand on once in the game.
inline constexpr int kMap = 7;
// The directions a player faces (`dir` of playerData).
enum Dir { Up = 0, Down = 1, Left = 2, Right = 3 };

struct GameEntryOptions {
    // The character a person picks from the account's list (slot 1), which loads that character's options;
    // empty: the server accepts right after the log-in, without a list.
    std::string character;
    // The acceptance asks the client to load its record caches (it then reports their revisions).
    bool loadCaches = false;
    // The highest player number of the session (the own one is 1).
    int players = 5;
};

// Up to the acceptance "3" and the data request it starts; "" when all went as expected, else what failed.
std::string logInToAcceptance(ClientProcess& client, FakeServer& server, const GameEntryOptions& options = {});
// Sends "6" and returns the echo number the client sent enciphered in "cld" ("" when none came).
std::string sendEnterGame(FakeServer& server);
// Sends the echo "6f" and waits for the game window; "" when it showed, else what failed.
std::string answerEcho(ClientProcess& client, FakeServer& server, const std::string& echo);
// All three; "" when all went as expected, else what failed.
std::string enterGame(ClientProcess& client, FakeServer& server, const GameEntryOptions& options = {});

// The fields of "g", a player's public data: player n standing on (x, y) of `map` facing `dir` (0 up, 1 down,
// 2 left, 3 right), with an access level and the invisible flag; no guild and no other mark.
std::vector<std::string> playerData(int n, const std::string& name, int map, int x, int y, int dir, int access = 0,
                                    int invisible = 0);

// Announces `map`, which the client does not hold, and sends it whole once the client asks for it ("needmap"
// "yes"); false when the request never came.
bool sendUnknownMap(FakeServer& server, const MapFixture& map);

} // namespace velmora::test
