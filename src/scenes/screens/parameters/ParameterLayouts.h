#pragma once

#include "scenes/ui/Element.h"

class ParameterBlock;
class ParameterComplexView;

/// A gauge with the parameter's name and bonus beside it.
Template<ParameterComplexView> ParameterTemplate();
/// Where such views stand three to a row, shrunk to fit.
Element ParameterGrid();
/// The same view, large and upright.
Element LargeParameterLayout(ParameterComplexView& view);

/// With one row of parameters.
constexpr float ParameterBlockHeight = 282;
/// A block under the picture `icon`. Its owner gives it its place and height.
Element ParameterBlockLayout(ParameterBlock& block, std::string icon);
