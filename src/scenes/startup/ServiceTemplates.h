#pragma once

#include "engine/scene/Template.h"

/// The long-lived services, in the order in which they must start.
std::vector<Template<Component>> ServiceTemplates();

Template<Component> AnalyticsTemplate();
