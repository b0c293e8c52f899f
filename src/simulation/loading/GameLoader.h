#pragma once

#include "engine/scene/Template.h"

class SlicedFilledImage;

/// Makes the long-lived objects one by one behind a progress bar, then opens the player's level.
class GameLoader : public Component {
public:
    using Templates = std::vector<Template<Component>>;

    /// The game is designed for phones, so it takes the mobile list on every platform.
    Templates mobileTemplates;
    Templates standaloneTemplates;
    /// May be empty.
    Ref<SlicedFilledImage> _loadProgress;

protected:
    void Awake() override { templates = mobileTemplates; }
    void Start() override { StartRoutine(Load()); }

private:
    Routine Load();
    void Advance();

    Templates templates;
    int counter = 0;
};
