#pragma once

#include "base/Ref.h"
#include "engine/math/Color.h"

class Button;
class SlicedFilledImage;
class TextGraphic;

/// The parts of one of the two upgrade blocks in the factory's popup.
struct UpgradeBlock {
    Ref<TextGraphic> progressText;
    Ref<TextGraphic> nowValueText;
    /// The value after the upgrade.
    Ref<TextGraphic> neexValueText;
    Ref<SlicedFilledImage> progressFill;
    Ref<Button> upgradeButton;
    Ref<Button> boostButton;
    /// The price, and its colours while the player can and cannot pay it.
    Ref<TextGraphic> upgradeButtonValue;
    Color normalColor;
    Color badColor;
};
