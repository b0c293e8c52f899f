#pragma once

#include "scenes/ui/Element.h"

class HoldingTreeWindow;

/// A sheet of company cards, under a clear band in which the close-up shows the building.
Element HoldingWindowLayout(HoldingTreeWindow& window);
