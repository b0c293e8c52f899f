#pragma once

#include "scenes/ui/Element.h"

class Tutorial;

/// What the tutorial draws over the game: the blocker, the mask, the hint and the mentor, all hidden.
Element TutorialLayout(Tutorial& tutorial);
