/*
 * Draws one parameter's gauge and, if pooling raises its level, the percentage reached.
 */
#include "screens/holding/HoldingParameterView.h"

#include "base/text/Culture.h"
#include "engine/text/TextGraphic.h"
#include "screens/parameters/ParameterWidgetView.h"
#include "simulation/parameters/Defaults.h"

void HoldingParameterView::SetData(ParameterType type, int level, int boostedLevel, int maxLevel)
{
    // A type without defaults gets an empty sprite.
    const ParameterDefault* defaults = Defaults::instance->GetParameter(type);
    widget->SetData(defaults ? defaults->image : Sprite(), level, boostedLevel, maxLevel);

    const bool boosted = boostedLevel > level;
    plusPercentText->GetObject().SetActive(boosted);
    if (boosted) {
        // The pooled level is a sum and can pass the maximum, so it is capped. With a maximum of
        // 5, a pooled 3 gives "+60%" and a pooled 7 gives "+100%".
        const float percent = std::min(boostedLevel, maxLevel) * 100.0f / maxLevel;
        plusPercentText->SetText("+" + Culture::Current().Format(percent, "0") + "%");
    }
}
