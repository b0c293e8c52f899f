#pragma once

#include "engine/scene/Component.h"

/// Marks a group of products in the shop.
class PurchasePopupItem : public Component {};
