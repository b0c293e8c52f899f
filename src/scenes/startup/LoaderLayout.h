#pragma once

#include "scenes/ui/Element.h"

class SlicedFilledImage;

/// The first thing that a player sees: the logo over a skyline, and a bar, which is stored in `progress`.
Element LoaderLayout(Ref<SlicedFilledImage>& progress);
