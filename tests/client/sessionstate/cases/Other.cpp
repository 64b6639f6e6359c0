// A registration names only the state of its own file.
#include "platform/sys/StateReset.h"

namespace sample {

extern int ElsewhereRegistered;
VELMORA_STATE_RESET(other, ElsewhereRegistered);

} // namespace sample
