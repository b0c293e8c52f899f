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
    /// What the panel talks about. Keeping it free comes first.
    Ref<GameObject> subject;
    /// What else should stay free whenever it is shown.
    std::vector<Ref<GameObject>> keepClear;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    float GetY(const Place& place) const;
    /// Of the subject, and of the rest.
    std::pair<float, float> GetCoveredArea(const Place& place) const;

    bool placed = false;
};
