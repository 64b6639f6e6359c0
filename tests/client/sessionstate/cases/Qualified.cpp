// A name that only qualifies another, or a member reached through '.' or '->', registers no state of this
// file; a function's static passes by its function's name, not by its own.
#include "platform/sys/StateReset.h"

#include <string>
#include <vector>

namespace sample {

int total = 0;  // reported: total
int value = 0;  // reported: value
int counts = 0; // reported: counts
extern Holder holder;
extern Holder* pointer;

std::vector<int>& lists()
{
    static std::vector<int> items; // reported: lists()::items
    return items;
}

std::string& current(const std::string& fallback)
{
    static std::string chosen(fallback); // reported: current()::chosen
    return chosen;
}

VELMORA_STATE_RESET(qualified, platform::ResetStage::Values, [] {
    total::reset();
    holder.value = 0;
    pointer->counts = 0;
    holder.items.clear();
});

} // namespace sample
