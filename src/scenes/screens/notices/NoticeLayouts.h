#pragma once

#include "scenes/ui/Element.h"

class ConfirmPopup;
class CurrItem;
class FlyObject;
class GUIManager;
class HelpPopup;

/// A small question mark named "Help", which explains a text key under a picture given by its path under art/.
Element Help(const std::string& icon, const std::string& descriptionKey);

/// One reward on a pale field. Use it with View<CurrItem>() or ViewTemplate<CurrItem>().
Element CurrItemLayout(CurrItem& item);

Element ConfirmPopupLayout(ConfirmPopup& popup);
Element HelpPopupLayout(HelpPopup& popup);
Element FlyObjectLayout(FlyObject& flyer);
/// The toast, and the area that hides it while it rests.
Element Toast(GUIManager& gui);
