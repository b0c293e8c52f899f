#pragma once

#include "engine/ui/ShownParts.h"

/// The rows of the screen between the opaque bars and sheets that lie along its top and bottom, in whole pixels.
/// Nothing behind the interface can be seen outside them. It has no height when the whole screen is covered.
Rect FindUncoveredBand(const std::vector<ShownPart>& parts);
