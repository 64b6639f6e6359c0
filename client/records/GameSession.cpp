#include "client/records/GameSession.h"

namespace velmora {

bool InGame = false;

} // namespace velmora
