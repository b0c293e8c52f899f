#pragma once

#include "scenes/ui/Element.h"

class ParameterWidgetView;

/// A parameter's ring gauge on a white disc `size` across: blue for its own level, gold for what its holding adds.
/// Into() finds its ParameterWidgetView.
Element Gauge(float size);
Template<ParameterWidgetView> GaugeTemplate(float size);
