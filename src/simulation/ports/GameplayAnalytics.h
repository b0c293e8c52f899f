#pragma once

#include "base/Ref.h"

#include <optional>
#include <string>

/// The events that the model reports. It works without anyone to report to.
class GameplayAnalytics {
public:
    /// Set by the implementer when it wakes.
    static inline Ref<GameplayAnalytics> current;

    virtual void LevelOpen(int levelNumber) = 0;
    virtual void UserStatus() = 0;
    virtual void AreaUnlocked(int areaID) = 0;
    virtual void HoldingChanged(const std::string& action, int companyID, int companyCount) = 0;
    virtual void Quest(const std::string& type, const std::string& status, const std::string& id,
        const std::string& rewardType, std::optional<float> rewardAmount) = 0;
    virtual void CompanyUpgrade(
        int companyID, const std::string& upgradeType, const std::string& upgradeID, int level, bool free) = 0;
    virtual void CompanySharesIssued(int companyID, int issueCount) = 0;
    virtual void StartupItemPurchased(const std::string& startupID, int itemCount, bool free) = 0;

protected:
    virtual ~GameplayAnalytics() = default;
};
