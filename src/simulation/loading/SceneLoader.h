#pragma once

#include "engine/scene/Template.h"

/// Starts a level scene: makes the services that the loader scene has not, opens the level's other scenes and sets
/// the level controller going.
class SceneLoader : public Component {
public:
    std::vector<std::string> _additiveScenes;
    /// Either may be empty; the level then does without.
    Template<Component> audioManagerTemplate;
    Template<Component> analyticsTemplate;

protected:
    void Start() override;
};
