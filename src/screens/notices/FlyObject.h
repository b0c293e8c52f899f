#pragma once

#include "engine/math/Math.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "simulation/ports/FlyType.h"

#include <vector>

class Image;

struct FlyItem {
    FlyType type = FlyType::Money;
    Sprite icon;
};

/// A currency's icon that pops up, spins, flies into its counter, and destroys itself two seconds after it starts.
class FlyObject : public Component {
public:
    Ref<Image> icon;
    std::vector<FlyItem> items;

    /// Does nothing for a type that `items` lacks.
    void Show(float delayAtStart, const GameObject& target, FlyType type);

private:
    void Awake() override;

    Vec3 basePos{0};
};
