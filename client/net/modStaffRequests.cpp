#include "client/net/modStaffRequests.h"

#include "client/net/MessageFraming.h"
#include "client/net/modClientTCP.h"
#include "client/records/FixedText.h"

namespace velmora {

void SendAdminNewPet(std::string_view player, std::string_view petName, std::int16_t sprite, double level, double str,
                     double def)
{
    TransmitFramed(PlainMessage("admnewpet", {trimBlanks(player), trimBlanks(petName), sprite, level, str, def}));
}

} // namespace velmora
