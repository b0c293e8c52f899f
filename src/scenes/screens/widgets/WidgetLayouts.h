#pragma once

#include "scenes/ui/Element.h"

class GUIManager;

/// The parent of the widgets that float over the city. It also gives the facade their templates.
Element WorldWidgets(GUIManager& gui);
