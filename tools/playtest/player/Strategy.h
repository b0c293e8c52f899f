#pragma once

#include "playtest/player/Move.h"

#include <optional>

/// The move to make now or to save up for; none when it is best to save for the mission.
///
/// The player is keen but no expert: it buys what pays for itself soonest, does the tasks that come cheap, spends gold
/// as it comes until a district calls for it, and never sells a share.
std::optional<Move> ChooseMove(std::vector<Move> moves);
