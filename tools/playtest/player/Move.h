#pragma once

#include <vector>

enum class ParameterType;

enum class MoveKind {
    DividendShare,
    VotingShare,
    Issue,
    Automation,
    Upgrade,
    Holding,
    StartupItem,
    District,
    FactorySpeed,
    FactoryPrestige,
};

struct Price {
    float money = 0;
    int gold = 0;
    int platina = 0;
};

/// One purchase that the level allows, whether or not the wallet does, and what the player expects of it.
struct Move {
    MoveKind kind;
    /// The id of the company, or of the area for a district or a startup's item.
    int subject = 0;
    Price price;
    /// The income a second that it adds, once `followUp` more money has been spent on what it makes possible.
    float gain = 0;
    float followUp = 0;
    /// What an upgrade raises.
    ParameterType parameter{};
    /// How many candidates come before the partner in the holding window.
    int partner = 0;

    bool IsAffordable() const;
    float GetOutlay() const { return price.money + followUp; }
};

/// Every move of the running level.
std::vector<Move> ListMoves();

/// What the running level earns a second, if all of it is collected.
float GetIncomePerSecond();
