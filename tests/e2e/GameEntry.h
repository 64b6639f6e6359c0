#pragma once
// Takes a started client into the game against a fake server, as a person and the game server would: log-in
// with the version check, the character's acceptance (own player 1 of 5, no record caches), "6", the
// enciphered "cld" and its echo in "6f".
#include "tests/e2e/ClientProcess.h"
#include "tests/support/FakeServer.h"

#include <string>

namespace velmora::test {

// Up to the acceptance "3" and the data request it starts; "" when all went as expected, else what failed.
std::string logInToAcceptance(ClientProcess& client, FakeServer& server);
// The same through the character list: character 1, "Mira", is chosen with "Use", so her options in
// data/options.ini are loaded before the acceptance, which then loads the record caches (data/miscdata*.ini).
std::string logInAsCharacterToAcceptance(ClientProcess& client, FakeServer& server);
// Sends "6" and returns the echo number the client sent enciphered in "cld" ("" when none came).
std::string sendEnterGame(FakeServer& server);
// Both, the echo, and the game window shown; "" when all went as expected, else what failed.
std::string enterGame(ClientProcess& client, FakeServer& server);
// The same through the character list (logInAsCharacterToAcceptance).
std::string enterGameAsCharacter(ClientProcess& client, FakeServer& server);

} // namespace velmora::test
