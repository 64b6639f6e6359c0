/*
 * Answers rank questions about the own guild from the MyGuild record. Seat capacity depends on the
 * guild's level. A player's rank is found by comparing the player's name with the trimmed founder
 * name, then with the general, commander and member seats, each searched only up to its open
 * capacity.
 */
#include "client/records/GuildRanks.h"

#include "client/records/SocialRecords.h"

namespace velmora {

std::int32_t GetGuildRankCapacity(std::int32_t rank)
{
    // The level is read once per call, so at level 9 a commander rank gives one seat and at level
    // 10 two.
    const std::int32_t level = MyGuild.Level;
    switch (rank) {
    case GuildRankGeneral:
        return 1;
    case GuildRankCommander:
        return level < 10 ? 1 : 2;
    case GuildRankMember:
        if (level < 5)
            return 5;
        if (level < 10)
            return 7;
        if (level < 15)
            return 10;
        if (level < 25)
            return 15;
        return 20;
    case GuildRankTrainee:
        if (level < 2)
            return 2;
        if (level < 5)
            return 3;
        if (level < 8)
            return 4;
        return 5;
    default:
        return 1;
    }
}

std::uint8_t GetGuildRankOfName(std::int32_t player)
{
    // An empty name (a free player number) holds no seat, not even a vacant founder seat.
    const std::string name = GetPlayerName(player);
    if (name.empty())
        return GuildRankTrainee;
    // The founder is checked first, so a name that also sits in a lower seat ranks as founder.
    if (name == MyGuild.Founder.Name.trimmed())
        return GuildRankFounder;
    if (GuildSeatOfName(MyGuild.General, GetGuildRankCapacity(GuildRankGeneral), name) != 0)
        return GuildRankGeneral;
    if (GuildSeatOfName(MyGuild.Commander, GetGuildRankCapacity(GuildRankCommander), name) != 0)
        return GuildRankCommander;
    if (GuildSeatOfName(MyGuild.Member, GetGuildRankCapacity(GuildRankMember), name) != 0)
        return GuildRankMember;
    return GuildRankTrainee;
}

std::string GetGuildFounderName()
{
    return MyGuild.Founder.Name.trimmed();
}

bool IsGuildFounder(std::int32_t player)
{
    const std::string name = GetPlayerName(player);
    // The empty check keeps a free player number from matching a free founder seat, whose trimmed
    // name is also empty.
    return !name.empty() && name == GetGuildFounderName();
}

} // namespace velmora
