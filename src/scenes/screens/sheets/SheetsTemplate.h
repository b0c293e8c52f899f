#pragma once

#include "engine/scene/Template.h"

/// The presenter of the sheets named "ConsentSheet", "VideoSheet" and "PurchaseSheet".
Template<Component> SheetsTemplate();
