#pragma once

#include "screens/common/PopupController.h"

#include <vector>

class Button;
class Graphic;
class SlicedFilledImage;
class TextGraphic;

/// Shows what the level's mission asks for, takes its price and moves on to the next level.
class LevelMissionPopup : public PopupController {
public:
    Ref<Graphic> _description;
    Ref<TextGraphic> _progressCounter;
    Ref<SlicedFilledImage> _fill;
    Ref<Button> _nextLevelButton;
    Ref<TextGraphic> _needMoneyValue;
    Ref<Graphic> buttonText;
    /// By level number: the picture of where that level's mission leads.
    std::vector<Ref<GameObject>> postcards;

    void SetDataAndShow();
    void UpdateLabels() override;
    /// Warns, and changes nothing, while shares or money are lacking.
    void NextLevelClick();

protected:
    void OnDestroy() override;
};
