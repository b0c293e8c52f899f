#pragma once

enum class ShareType { Voting, Dividend };

/// What a company does by itself: nothing, start its next income period, or also collect the income.
enum class AutoMode { Empty, Work, Income };

constexpr AutoMode LastOf(AutoMode)
{
    return AutoMode::Income;
}

/// A step through the companies of the unlocked areas.
enum class CompanyIterator { Previous, Exact, Next };
