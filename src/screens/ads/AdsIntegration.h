#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "screens/ads/MovingObjectType.h"

class Company;

/// The way to the ad placements. It is kept across levels. A callback runs once if its video is watched to the end.
class AdsIntegration : public Component {
public:
    static constexpr int FreeDividendShares = 10;

    static inline Ref<AdsIntegration> instance;

    // These start the video at once.
    void ShowAutoAndShare(Callback<> callback);
    void ShowStartupFreeItem(Callback<> callback);
    void ShowParameterUpgrade(Callback<> callback);

    // These open the popup that offers it.
    void ShowMultiplyerAds(Callback<> callback);
    /// Offers money two times in three, and gold otherwise.
    void ShowMovingObjectAds(MovingObjectType type);
    void ShowAddDivSharesAds(Company& company);

protected:
    void Awake() override;
};
