/*
 * Shows a long language list with few row objects: the content is as tall as all items together,
 * but only items in the visible range get a row, and rows that leave it go to a pool. Initialize
 * must come first, since Open does nothing without items. Opening scrolls to the selected
 * language, and each scroll change runs UpdateVisibleRows. A chosen row updates the selection,
 * calls the callback and closes the list.
 */
#include "screens/settings/LocalePickerView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "localization/languages/LocaleFlagCatalog.h"
#include "screens/settings/LocalePickerRowView.h"

#include <algorithm>

void LocalePickerView::Initialize(std::span<const LocaleMenuEntry> locales,
    std::shared_ptr<const LocaleFlagCatalog> flags, std::string_view currentLocalizationId,
    Callback<const std::string&> onSelected)
{
    EnsureInitialized();
    // Active rows are keyed by their index in items, so they are given up before that list is
    // replaced.
    RecycleAllRows();
    items = LocalePickerModel::Build(locales);
    flagCatalog = std::move(flags);
    selectionCallback = std::move(onSelected);
    selectedLocalizationId = currentLocalizationId;
    RebuildRegionHeaderIndexes();
    ResizeContent();
}

void LocalePickerView::Open()
{
    EnsureInitialized();
    if (items.empty())
        return;
    // Activated before scrolling, because UpdateVisibleRows does nothing while the object is
    // inactive.
    GetObject().SetActive(true);
    GetObject().SetParent(*GetObject().GetParent());
    ResizeContent();
    ScrollToSelected();
}

void LocalePickerView::Close()
{
    GetObject().SetActive(false);
}

void LocalePickerView::Toggle()
{
    if (GetObject().IsActiveSelf())
        Close();
    else
        Open();
}

void LocalePickerView::SetSelectedLocalization(std::string_view localizationId)
{
    selectedLocalizationId = localizationId;
    // Items without a row need no update here; BindRow works out their selection when they come
    // into view.
    for (const auto& [index, row] : activeRows)
        row->SetSelected(IsSelected(items[index]));
}

void LocalePickerView::ScrollToRegion(LocaleMenuRegion region)
{
    if (const auto header = regionHeaderIndexes.find(region); header != regionHeaderIndexes.end())
        ScrollToItem(header->second, true);
}

void LocalePickerView::UpdateVisibleRows()
{
    if (!GetObject().IsActiveInHierarchy())
        return;
    const LocalePickerVisibleRange range = LocalePickerModel::CalculateVisibleRange(
        ItemCount(), content->GetAnchoredPosition().y, viewport->GetSize().y, RowPitch(), bufferRows);
    if (range.IsEmpty())
        return;

    // Recycling first lets the loop below reuse the rows that have just left the range.
    RecycleRowsOutside(range);
    for (int index = range.FirstIndex; index <= range.LastIndex; ++index) {
        // A row that is still in range keeps its binding and position.
        if (activeRows.contains(index))
            continue;
        LocalePickerRowView& row = GetRow();
        PositionRow(row, index);
        BindRow(row, items[index]);
        activeRows[index] = row;
    }
}

void LocalePickerView::OnDisable()
{
    RecycleAllRows();
    // The list can be disabled before EnsureInitialized has checked the references, hence the
    // test.
    if (scrollRect)
        scrollRect->StopMovement();
}

void LocalePickerView::EnsureInitialized()
{
    if (initialized)
        return;
    if (!blockerButton || !scrollRect || !viewport || !content || !rowTemplate)
        throw std::logic_error("LocalePickerView prefab references are incomplete.");
    blockerButton->onClick.Add(*this, &LocalePickerView::Close);
    scrollRect->onValueChanged.Add(*this, &LocalePickerView::UpdateVisibleRows);
    for (const RegionShortcut& shortcut : regionShortcuts) {
        if (shortcut.button)
            shortcut.button->onClick.Add(*this, [this, region = shortcut.region] { ScrollToRegion(region); });
    }
    initialized = true;
}

void LocalePickerView::RebuildRegionHeaderIndexes()
{
    regionHeaderIndexes.clear();
    for (int index = 0; index < ItemCount(); ++index) {
        if (items[index].IsHeader)
            regionHeaderIndexes[items[index].Region] = index;
    }
}

void LocalePickerView::ResizeContent()
{
    // Five items with a pitch of 70 and a spacing of 10 take 350 - 10 = 340, as no gap follows the
    // last row. An empty list is handled apart, or its height would start at -10.
    const float rows = items.empty() ? 0 : RowPitch() * ItemCount() - rowSpacing;
    content->SetSize(Axis::Vertical, rows + bottomPadding);
}

void LocalePickerView::ScrollToSelected()
{
    const auto selected =
        std::ranges::find_if(items, [this](const LocalePickerItem& item) { return IsSelected(item); });
    // With no match, as for an unknown id, the list starts at its top.
    if (selected == items.end())
        ScrollToItem(0, true);
    else
        ScrollToItem(static_cast<int>(selected - items.begin()), false);
}

void LocalePickerView::ScrollToItem(int itemIndex, bool alignToTop)
{
    if (itemIndex < 0 || itemIndex >= ItemCount())
        return;
    // Brings the layout up to date before the viewport's height is read, since the list may only
    // just have been activated and resized.
    Canvas::ForceUpdate();
    // Moves the target back by half the free height. With rows of 60, a pitch of 70 and a viewport
    // of 600, item 10 scrolls to 700 - 270 = 430, which leaves 270 above and below it.
    const float centring = alignToTop ? 0 : (rowHeight - viewport->GetSize().y) / 2;
    scrollRect->ScrollTo(RowPitch() * itemIndex + centring);
    // Called directly, so the rows are filled whether or not the scrolling reports a change.
    UpdateVisibleRows();
}

void LocalePickerView::RecycleRowsOutside(LocalePickerVisibleRange range)
{
    for (auto active = activeRows.begin(); active != activeRows.end();) {
        if (active->first >= range.FirstIndex && active->first <= range.LastIndex) {
            ++active;
            continue;
        }
        active->second->Unbind();
        pooledRows.push_back(active->second);
        // erase returns the next entry, which is why the loop header has no increment.
        active = activeRows.erase(active);
    }
}

LocalePickerRowView& LocalePickerView::GetRow()
{
    // A row is instantiated only when no recycled one is waiting.
    if (pooledRows.empty())
        return rowTemplate.Instantiate(content->GetObject());
    LocalePickerRowView& row = *pooledRows.back();
    pooledRows.pop_back();
    return row;
}

void LocalePickerView::PositionRow(LocalePickerRowView& row, int index) const
{
    RectTransform& rect = *RectTransform::Of(row.GetObject());
    // Offsets run downwards from the content's top, so item 3 at a pitch of 70 lies at -210. The
    // anchors set next span the content's width, to which the width of 0 adds nothing.
    rect.Pin({0.5f, 1}, {0, -RowPitch() * index}, {0, rowHeight});
    rect.SetAnchors({0, 1}, {1, 1});
}

void LocalePickerView::BindRow(LocalePickerRowView& row, const LocalePickerItem& item)
{
    row.GetObject().SetName(item.IsHeader ? "Header" : std::string(item.Locale.LocalizationId));
    // Unbind hid the row when it was pooled. It is shown again before binding, because disabling
    // releases the labels.
    row.GetObject().SetActive(true);
    if (item.IsHeader)
        return row.BindHeader(item.RegionTitle);
    Sprite flag;
    // Without a catalog the flag stays empty, and the row then shows none.
    if (flagCatalog)
        flagCatalog->TryGet(item.Locale.FlagAssetName, item.Locale.LegacyFlagAssetName, flag);
    row.BindLocale(item.Locale, flag, IsSelected(item), {*this, &LocalePickerView::HandleLocaleSelected});
}

bool LocalePickerView::IsSelected(const LocalePickerItem& item) const
{
    return !item.IsHeader && item.Locale.LocalizationId == selectedLocalizationId;
}

void LocalePickerView::HandleLocaleSelected(const std::string& localizationId)
{
    SetSelectedLocalization(localizationId);
    selectionCallback(localizationId);
    // Closing comes last, because it disables the list and OnDisable recycles the rows, including
    // the one that was clicked.
    Close();
}
