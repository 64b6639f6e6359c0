#pragma once
// The rank rules of the own guild that the records and the guild windows share: how many seats of a rank are
// open at the guild's level, and which rank a player's name holds. They live here, below the windows, because
// the seat lookups of the guild record need them; the guild windows' module uses these same functions.
#include <cstdint>
#include <string>

namespace velmora {

// Seats of a rank open at MyGuild.Level: general 1; commander 1 below level 10, else 2; member 5 below 5,
// 7 below 10, 10 below 15, 15 below 25, else 20; trainee 2 below 2, 3 below 5, 4 below 8, else 5; any other
// rank 1.
std::int32_t GetGuildRankCapacity(std::int32_t rank);

// The rank of the player's name in MyGuild: 4 founder, 3 general, 2 commander, 1 member, otherwise 0
// (a trainee and a player without a seat alike). Seats beyond the open capacity are not searched.
std::uint8_t GetGuildRankOfName(std::int32_t player);

// The founder seat's name in MyGuild, trimmed ("" when the seat is free).
std::string GetGuildFounderName();
// Whether the player's name is the founder's. An empty name (a free player number) is never the founder,
// not even of a guild whose founder seat is free.
bool IsGuildFounder(std::int32_t player);

// The seat number (1..count) of the first seat whose trimmed name equals name exactly, 0 when none does.
// An empty name holds no seat: a free seat is blank.
template <typename Seats> std::int16_t GuildSeatOfName(const Seats& seats, std::int32_t count, const std::string& name)
{
    if (name.empty())
        return 0;
    for (std::int32_t i = 1; i <= count && seats.contains(i); ++i) {
        if (seats[i].Name.trimmed() == name)
            return static_cast<std::int16_t>(i);
    }
    return 0;
}

} // namespace velmora
