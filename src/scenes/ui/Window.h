#pragma once

#include "scenes/ui/Buttons.h"

/// The content of a window, which starts closed: `container` covers the screen below the top bar, and takes all taps.
Element WindowFrame(Element container);

/// A white plate that names a window. Its row starts with a picture 84 across.
Element NamePlate(Element row);

/// A row along the top of a window, which ends with its close button.
Element WindowTitleBar(Element row);
