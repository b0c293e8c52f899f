#pragma once

#include "platform/Bitmap.h"

/// Averages a picture with straight alpha down to a size no larger than its own, and premultiplies it.
/// The colours of transparent pixels count for nothing, so edges get no dark or light fringe.
Bitmap ShrinkPremultiplied(const Bitmap& source, int width, int height);
