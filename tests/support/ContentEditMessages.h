#pragma once
// The NPC, conversation and quest editors save in the client's orders ("SAVENPC", "SAVENPCSCRIPT", "SAVEQUEST");
// the server sends the same records for editing in its own orders ("0k", "0l", "6b"). A fake server answers the
// next edit request with what it last received by turning the one into the other.
#include <cstddef>
#include <string>
#include <vector>

namespace velmora::test {

// "0k" (open flag 1) for the fields of a "SAVENPC": the server's own flag after the poison chance is not part of
// "0k", and a spawn-once NPC carries its current map after the spawn-once flag.
inline std::vector<std::string> npcForEditingFromSave(std::vector<std::string> save, const std::string& spawnMap = "0")
{
    constexpr std::size_t kServerFlag = 41;
    constexpr std::size_t kSpawnOneOnly = 44; // after the server flag is gone
    if (save.size() <= kServerFlag + 5)
        return save;
    save.erase(save.begin() + kServerFlag);
    if (save[kSpawnOneOnly] == "1")
        save.insert(save.begin() + kSpawnOneOnly + 1, spawnMap);
    save.push_back("1");
    return save;
}

// "0l" for the fields of a "SAVENPCSCRIPT": every message as the 35 fields the server writes (shop, follow and
// stop-follow values in their places, responses and items empty where the save leaves them out).
inline std::vector<std::string> npcScriptFromSave(const std::vector<std::string>& save)
{
    if (save.size() < 4)
        return save;
    std::vector<std::string> out(save.begin(), save.begin() + 4);
    const int count = std::stoi(save[3]);
    std::size_t p = 4;
    const auto next = [&]() -> std::string { return p < save.size() ? save[p++] : std::string("0"); };
    for (int m = 0; m < count; ++m) {
        const std::string statement = next();
        const std::string num = next();
        const std::string action = next();
        std::string shop = "0", arg1 = "0", arg2 = "0";
        std::vector<std::string> responses, items{"0", "0", "0", "0"};
        for (int r = 0; r < 5; ++r)
            responses.insert(responses.end(), {"0", "", "0", "0"});
        if (action == "1")
            shop = next();
        if (action == "0") {
            for (std::string& f : responses)
                f = next();
            for (std::string& f : items)
                f = next();
        } else if (action == "2") {
            arg1 = next();
        } else if (action == "3") {
            arg1 = next();
            arg2 = next();
        }
        out.insert(out.end(), {statement, num, action, shop, arg1, arg2});
        out.insert(out.end(), responses.begin(), responses.end());
        out.insert(out.end(), items.begin(), items.end());
        for (int q = 0; q < 5; ++q)
            out.push_back(next());
    }
    return out;
}

// "6b" for the fields of a "SAVEQUEST": the quest-level fail flag (not saved) after the repeatable flag, and in
// each step the fail flag before the goal kind.
inline std::vector<std::string> questForEditingFromSave(const std::vector<std::string>& save,
                                                       const std::string& questFailOnDeath = "0")
{
    if (save.size() < 6)
        return save;
    std::vector<std::string> out(save.begin(), save.begin() + 6);
    out.push_back(questFailOnDeath);
    for (std::size_t p = 6; p + 2 < save.size();) {
        const std::string& text = save[p];
        const std::string& kind = save[p + 1];
        const std::string& fail = save[p + 2];
        out.insert(out.end(), {text, fail, kind});
        p += 3;
        if (kind == "1" && p + 1 < save.size()) {
            out.insert(out.end(), {save[p], save[p + 1]});
            p += 2;
        }
    }
    return out;
}

} // namespace velmora::test
