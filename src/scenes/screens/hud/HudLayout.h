#pragma once

#include "scenes/ui/Element.h"

class GUIManager;

/// The currency counters, named "Money", "Gold" and "Platina", and the "Settings" button.
Element TopBar(GUIManager& gui);

/// Its child "ButtonsGroup" is all that shows of it.
Element Footer(GUIManager& gui);

/// A picture, by its path under art/, over a translated caption.
Element FooterButton(std::string icon, std::string captionKey);
