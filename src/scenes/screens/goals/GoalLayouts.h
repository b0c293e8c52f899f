#pragma once

#include "scenes/ui/Element.h"

class LevelMissionButton;
class LevelMissionPopup;
class TaskButton;
class TaskPopup;

/// Its button, named "Task", sits above the footer at the right.
Element TaskButtonLayout(TaskButton& view);
Element TaskPopupLayout(TaskPopup& popup);

/// One of the footer's buttons.
Element LevelMissionButtonLayout(LevelMissionButton& view);
Element LevelMissionPopupLayout(LevelMissionPopup& popup);
