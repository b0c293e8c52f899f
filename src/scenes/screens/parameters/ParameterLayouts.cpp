/*
 * Lays out a parameter's gauge, name and bonus in three forms: a cell for the company's grid, a
 * tile for a block's table and a large version. All three fill the same fields of
 * ParameterComplexView, so the view works alike in each. A block has a heading with two figures at
 * its top and a table at its bottom, and it receives a template from which its tiles can be made.
 */
#include "scenes/screens/parameters/ParameterLayouts.h"

#include "engine/text/TextGraphic.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroups.h"
#include "scenes/screens/company/CompanyLayouts.h"
#include "scenes/screens/parameters/GaugeLayout.h"
#include "screens/parameters/CompanyParametersLayoutGroup.h"
#include "screens/parameters/ParameterBlock.h"
#include "screens/parameters/ParameterComplexView.h"
#include "screens/parameters/ParameterWidgetView.h"

using Theme::Step;

namespace {

// The table's band and the heading's height both derive from this. In a block of 282, the heading
// gets 126 less one Step.
constexpr float TableRowHeight = 156;

Element Name(ParameterComplexView& view, Theme::TextRole role)
{
    return Text(role).Named("Name").Into(view.nameText);
}

Element Bonus(ParameterComplexView& view, Theme::TextRole role)
{
    return Text(role).Named("Bonus").Tint(Theme::Rising).Into(view.valueText);
}

Element ParameterLayout(ParameterComplexView& view)
{
    // Long texts wrap and shrink before they make the grid scale every cell down.
    const auto cap = [](LayoutElement& size) {
        // The gauge is 108 high, so the text can make a cell at most 30 higher than it.
        size.maxWidth = 276;
        size.maxHeight = 138;
    };
    return Row(Gauge(108).Into(view.widgetView),
        Column(Name(view, Theme::Strong).Left(), Bonus(view, Theme::Caption).Left()).Spacing(0).Add<LayoutElement>(cap))
        .Padding({.right = Step})
        .Align(0);
}

Element ParameterTile(ParameterComplexView& view)
{
    // The chevron is pinned to the upper right corner and takes no room in the row, so the growing
    // column keeps the full width beside the gauge.
    return Row(Gauge(108).Into(view.widgetView),
        Column(Name(view, Theme::Small).Left(), Bonus(view, Theme::Fine).Left()).Spacing(0).Grow(),
        Glyph("chevron-right", 30, Theme::Primary).Pin({1, 1}, Vec2(-Step), Vec2(30)))
        .Padding(Step, Step / 2)
        .Fill(Theme::Card, 2 * Step)
        .Border(3, Theme::Track);
}

Element BlockHeading(ParameterBlock& block, std::string icon)
{
    // The title grows and so pushes both figures to the right end. Its minimum width keeps long
    // figures from squeezing it away.
    return Row(Icon(std::move(icon), 72),
        Text(Theme::Strong).Named("Title").Left().Grow().MinWidth(312).Into(block.titleText),
        Figure("dividend_info_base",
            Text(Theme::Strong).Named("Base").OneLine().Tint(Theme::MutedInk).Into(block.baseValueText)),
        Glyph("arrow-right", 42, Theme::MutedInk),
        Figure("dividend_info_total",
            Text(Theme::Strong).Named("Total").OneLine().Tint(Theme::Rising).Into(block.totalValueText)))
        .Band(1, ParameterBlockHeight - TableRowHeight - Step, {.left = 2 * Step, .right = 2 * Step, .top = Step / 2});
}

Element Table(ParameterBlock& block)
{
    // Only the height is set here, a Step less than the row. The cells' width is left to the grid.
    const auto sizeCells = [](GridLayoutGroup& grid) { grid.cellSize.y = TableRowHeight - Step; };
    // The grid and the text for an empty table occupy the same area, and the block holds a
    // reference to each, so that it can show one in place of the other.
    return Group(Grid(2, {}).Spacing(Step).Align(0, 0).With<GridLayoutGroup>(sizeCells).Stretch().Into(
                     block.parameterComplexParent),
        Text(Theme::Caption, "dividend_info_no_parameters").Stretch({.bottom = Step}).Into(block.noParameters))
        .Named("Table")
        .Band(0, TableRowHeight, {.left = 1.5f * Step, .right = 1.5f * Step, .bottom = Step / 2});
}

} // namespace

Template<ParameterComplexView> ParameterTemplate()
{
    return ViewTemplate<ParameterComplexView>("Parameter", ParameterLayout);
}

Element ParameterGrid()
{
    return Element("Parameters").Add<CompanyParametersLayoutGroup>([](CompanyParametersLayoutGroup& grid) {
        grid.horizontalSpacing = 2 * Step;
        grid.verticalSpacing = Step / 2;
    });
}

Element LargeParameterLayout(ParameterComplexView& view)
{
    // A field added to ParameterComplexView has to be filled here, in ParameterLayout and in
    // ParameterTile.
    return Row(Gauge(240).Into(view.widgetView),
        Column(Name(view, Theme::Display).Left(), Bonus(view, Theme::Strong).Left()).Spacing(1.5f * Step))
        .Spacing(3 * Step);
}

Element ParameterBlockLayout(ParameterBlock& block, std::string icon)
{
    // Table creates the grid without tiles. The block gets their template here, and their parent
    // from Table.
    block.parameterComplexPrefab = ViewTemplate<ParameterComplexView>("Parameter", ParameterTile);
    return Group(BlockHeading(block, std::move(icon)), Table(block)).Fill(Theme::Panel, Theme::Corner);
}
