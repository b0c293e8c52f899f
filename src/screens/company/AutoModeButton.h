#pragma once

#include "engine/math/Color.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "simulation/companies/CompanyEnums.h"

class Button;
class Image;

/// Shows how far a company is automated, and whether another step is worth taking.
class AutoModeButton : public Component {
public:
    Sprite emptySprite;
    Sprite autoWorkSprite;
    Sprite autoIncomeSprite;
    Ref<GameObject> upIcon;
    Ref<Image> icon;
    Color color;
    Ref<Button> button;

    void SetData(AutoMode autoMode, bool hasShares);
};
