/*
 * Switches all the lights off, then on again just the one at the index, capped at the last: with
 * three lights, 5 gives 2.
 */
#include "screens/camera/LightController.h"

#include "engine/scene/GameObject.h"

#include <algorithm>

void LightController::SetupLight(int areaSize)
{
    activeIndex = std::min(areaSize, static_cast<int>(lights.size()) - 1);
    for (const Ref<GameObject>& light : lights)
        light->SetActive(false);
    lights.at(activeIndex)->SetActive(true);
}
