#pragma once

#include "localization/languages/LocaleMenuCatalog.h"

#include <vector>

/// The catalogue's entries in table order, every column filled in.
std::vector<LocaleMenuEntry> CreateLocaleMenuEntries();
