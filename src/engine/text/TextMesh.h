#pragma once

#include "engine/text/SceneText.h"

/// A plain text in the 3D scene, such as a sign.
class TextMesh : public SceneText {};
