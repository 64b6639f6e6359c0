#pragma once
// One request as a golden-file entry: what the fake server receives while `send` runs, in printable form,
// and for an enciphered request also its deciphered text, so a changed field shows in the file as text.
#include "client/codec/modEncryption.h"
#include "tests/support/FakeServer.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace velmora::test {

inline std::string requestGoldenEntry(FakeServer& server, const std::string& name, const std::function<void()>& send)
{
    const std::size_t before = server.received().size();
    send();
    EXPECT_TRUE(pumpUntil([&] { return server.received().find('\xED', before) != std::string::npos; })) << name;
    const std::string bytes = server.received().substr(before);
    std::string out = "# " + name + "\n" + describeBytes(bytes, 1 << 20) + "\n";
    if (!bytes.empty() && bytes.front() == '*') {
        const std::string hex = bytes.substr(1, bytes.size() - 2);
        out += "deciphered: " + describeBytes(BlockDecryptHex(hex, CipherKey()), 1 << 20) + "\n";
    }
    return out;
}

} // namespace velmora::test
