#pragma once

#include "engine/scene/Component.h"

class Graphic;
class Logic;
class SlicedFilledImage;

/// Shows how many of the mission's voting shares are held, and a mark while the mission can be paid.
class LevelMissionButton : public Component {
public:
    Ref<Graphic> _done;
    Ref<SlicedFilledImage> _fill;

    /// Follows the wallet of the current level from now on.
    void Init();
    void UpdateData();
    void ShowLevelMissionPopupClick();

private:
    void OnDestroy() override { Unsubscribe(); }
    void Unsubscribe();

    Ref<Logic> logicOwner;
};
