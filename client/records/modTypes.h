#pragma once
// The game's shared records, their tables and clear routines, and the accessors of the player, guild and
// trade state. Include this header to reach any of them.
#include "client/records/ContentRecords.h"
#include "client/records/FixedText.h"
#include "client/records/GuildRanks.h"
#include "client/records/MapRecords.h"
#include "client/records/PlayerRecords.h"
#include "client/records/RecordTable.h"
#include "client/records/SocialRecords.h"
