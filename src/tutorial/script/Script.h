#pragma once

#include "tutorial/script/Stage.h"

/// The tutorial's steps. Each starts with everything locked, and sets up all that it needs, since the game may have
/// been restarted just before it. Rewards are granted when a step ends, never when it starts.
///
/// A step's place in the whole is its saved number, so steps are never added, removed or reordered.
namespace Script {

using Steps = std::vector<void (*)(Stage&)>;

/// Granted at the end of one chapter, and announced at the start of the next.
constexpr float SecondCompanyCapital = 500;

/// 0 to 8: the first dividend share, and its income.
Steps FirstShare();
/// 9 to 17: ten dividend shares, and automation.
Steps Investing();
/// 18 to 27: voting shares, and a share issue.
Steps Ownership();
/// 28 to 34: a department's upgrade.
Steps Upgrades();
/// 35 to 45: a second company, and a holding.
Steps Holdings();
/// 46 to 58: the table, bad news, and farewell.
Steps Market();

inline Steps AllSteps()
{
    Steps all;
    for (const Steps& chapter : {FirstShare(), Investing(), Ownership(), Upgrades(), Holdings(), Market()})
        all.insert(all.end(), chapter.begin(), chapter.end());
    return all;
}

} // namespace Script
