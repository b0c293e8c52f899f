#pragma once

#include "engine/ui/UiComponent.h"

#include <vector>

/// Keeps a panel out of the way: it takes the first of its places that covers nothing that matters, or else the one
/// that covers least. The panel must be anchored to the lower edge of its parent, with its pivot at its own lower edge.
class PanelDock : public UiComponent {
public:
    struct Place {
        /// Whether `inset` counts down from the parent's top, instead of up from its bottom.
        bool atTop = false;
        float inset = 0;
    };

    std::vector<Place> places;
    /// What must stay free whenever it is shown.
    std::vector<Ref<GameObject>> keepClear;
    /// The same, for as long as the panel talks about it.
    Ref<GameObject> subject;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    float GetY(const Place& place) const;
    float GetCoveredArea(const Place& place) const;

    bool placed = false;
};
