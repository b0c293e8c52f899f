#pragma once

#include "engine/math/Math.h"
#include "screens/common/CanvasWidget.h"
#include "simulation/ports/WidgetViews.h"

class TextLabel;

/// The button over a locked area, which buys it.
class UnlockAreaWidget : public CanvasWidget, public UnlockAreaView {
public:
    Ref<TextLabel> moneyCostText;
    Ref<TextLabel> goldCostText;
    Ref<TextLabel> areaNumberText;
    /// The colours of a cost that the wallet holds, and of one that it lacks.
    Color normal;
    Color bad;

    /// The costs' colours follow the wallet from its next change until Delete().
    void SetData(int id, GameObject& center, float money, int gold) override;
    void UpdateMoneyColor();
    void UpdateGoldColor();
    /// Unlocks the area, or warns of the first thing that is missing: money, gold, the area before.
    void UnlockAreaCLick();
    void Delete();

private:
    void Awake() override;
    void LateUpdate() override { PinTo(*areaCenter); }

    int areaID = 0;
    Ref<GameObject> areaCenter;
    Vec3 initialScale{1};
    float moneyCost = 0;
    int goldCost = 0;
};
