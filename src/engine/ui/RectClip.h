#pragma once

#include "engine/ui/UiComponent.h"

/// Hides whatever its object's children draw outside the object's rectangle, and keeps taps there from them.
class RectClip : public UiComponent {};
