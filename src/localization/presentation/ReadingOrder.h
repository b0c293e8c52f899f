#pragma once

#include "engine/scene/Component.h"

/// Runs the row of its object in the direction of the current language, for a row whose pieces read as one phrase.
class ReadingOrder : public Component {
protected:
    void Start() override;

private:
    void Apply();
};
