/*
 * Declares the function that builds the ingots factory popup's elements.
 */
#pragma once

#include "scenes/ui/Element.h"

class IngotsFactoryPopup;

Element IngotsFactoryPopupLayout(IngotsFactoryPopup& popup);
