#pragma once

#include "scenes/ui/Element.h"

class CompaniesTableWindow;

/// A dark exchange board under the chart of the player's wealth.
Element CompaniesTableLayout(CompaniesTableWindow& window);
