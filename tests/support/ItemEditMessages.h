#pragma once
// The item editor's two messages carry the same values in two orders fixed by the protocol: "SAVEITEM" (the
// client's save) puts the dice roll after the soulbinding kind, "0d" (the server's record for editing) after
// Data4. A fake server answers an edit request with the record it last received by moving that one field.
#include <string>
#include <vector>

namespace velmora::test {

// The "0d" fields for the fields of a "SAVEITEM" (both without the identifier).
inline std::vector<std::string> itemForEditingFromSave(std::vector<std::string> save)
{
    constexpr std::size_t kSavedDiceRoll = 10;
    constexpr std::size_t kDiceRollAfterData4 = 16;
    if (save.size() <= kDiceRollAfterData4)
        return save;
    const std::string dice = save[kSavedDiceRoll];
    save.erase(save.begin() + kSavedDiceRoll);
    save.insert(save.begin() + kDiceRollAfterData4, dice);
    return save;
}

} // namespace velmora::test
