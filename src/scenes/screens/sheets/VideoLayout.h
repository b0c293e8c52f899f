#pragma once

#include "scenes/ui/Element.h"

class VideoSheet;

/// An animated poster for one of the current city's companies, picked by chance.
Element VideoLayout(VideoSheet& sheet);
