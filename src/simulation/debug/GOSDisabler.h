#pragma once

#include "engine/scene/GameObject.h"

/// Keeps objects that only help to lay a scene out from showing in the game: it switches them off when it wakes.
class GOSDisabler : public Component {
public:
    std::vector<Ref<GameObject>> objects;

protected:
    void Awake() override
    {
        for (const Ref<GameObject>& target : objects)
            target->SetActive(false);
    }
};
