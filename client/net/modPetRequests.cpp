#include "client/net/modPetRequests.h"

#include "client/net/SendRequest.h"

namespace velmora {

namespace {

// The one "pet" request: the command's number, then its argument when it has one.
void sendPet(PetCommand command, std::initializer_list<MessageField> argument = {})
{
    std::vector<MessageField> fields{static_cast<int>(command)};
    fields.insert(fields.end(), argument.begin(), argument.end());
    SendPlain("pet", fields);
}

} // namespace

// clang-format off
void SendPetCommand(PetCommand command) { sendPet(command); }
void SendPetCommand(PetCommand command, std::int32_t value) { sendPet(command, {value}); }
void SendPetCommand(PetCommand command, std::string_view name) { sendPet(command, {name}); }
void SendAnswerPetGift(std::int32_t giver, bool accept) { SendPlain("acptpet", {giver, accept}); }
void SendMakePet(std::string_view name) { SendPlain("makepet", {name}); }
void SendRenamePet(std::string_view name, std::int32_t slot) { SendPlain("renamepet", {name, slot}); }
// clang-format on

} // namespace velmora
