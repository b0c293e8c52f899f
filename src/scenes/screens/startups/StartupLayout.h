/*
 * Declares the layout that builds the dialog of a StartupPopup.
 */
#pragma once

#include "scenes/ui/Element.h"

class StartupPopup;

Element StartupPopupLayout(StartupPopup& popup);
