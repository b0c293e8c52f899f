#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

/// The tab that stays at the edge of the screen while an offer runs.
class OfferButton : public Component {
public:
    void Show();
    void Hide();

protected:
    void Awake() override;

private:
    Tween anim;
};
