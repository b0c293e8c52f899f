#pragma once

#include "base/Event.h"
#include "engine/scene/Template.h"
#include "localization/languages/LocalePickerModel.h"

#include <map>

class Button;
class LocaleFlagCatalog;
class LocalePickerRowView;
class RectTransform;
class ScrollView;

struct RegionShortcut {
    LocaleMenuRegion region;
    Ref<Button> button;
};

/// The scrolling list of languages. Only the rows in view and a few beyond exist, and they are reused as it scrolls,
/// so only their fonts are loaded. It is open exactly while its object is active.
class LocalePickerView : public Component {
public:
    /// Behind the list; a tap closes it.
    Ref<Button> blockerButton;
    Ref<ScrollView> scrollRect;
    Ref<RectTransform> viewport;
    Ref<RectTransform> content;
    Template<LocalePickerRowView> rowTemplate;
    std::vector<RegionShortcut> regionShortcuts;
    float rowHeight = 160;
    float rowSpacing = 20;
    float bottomPadding = 80;
    int bufferRows = 2;

    /// `flags` may be empty. `onSelected` is told the chosen id before the list closes.
    void Initialize(std::span<const LocaleMenuEntry> locales, std::shared_ptr<const LocaleFlagCatalog> flags,
        std::string_view currentLocalizationId, Callback<const std::string&> onSelected);

    /// Opens with the selected language in the middle. A list without rows stays closed.
    void Open();
    void Close();
    void Toggle();

    void SetSelectedLocalization(std::string_view localizationId);
    void ScrollToRegion(LocaleMenuRegion region);
    void RefreshVisibleRows() { UpdateVisibleRows(); }

    int ItemCount() const { return static_cast<int>(items.size()); }
    int InstantiatedRowCount() const { return static_cast<int>(activeRows.size() + pooledRows.size()); }
    const std::string& SelectedLocalizationId() const { return selectedLocalizationId; }
    float RowPitch() const { return rowHeight + rowSpacing; }

protected:
    void OnDisable() override;

private:
    void EnsureInitialized();
    void RebuildRegionHeaderIndexes();
    void ResizeContent();
    void ScrollToSelected();
    void ScrollToItem(int itemIndex, bool alignToTop);

    void UpdateVisibleRows();
    void RecycleAllRows() { RecycleRowsOutside({}); }
    void RecycleRowsOutside(LocalePickerVisibleRange range);
    LocalePickerRowView& GetRow();
    void PositionRow(LocalePickerRowView& row, int index) const;
    void BindRow(LocalePickerRowView& row, const LocalePickerItem& item);
    bool IsSelected(const LocalePickerItem& item) const;
    void HandleLocaleSelected(const std::string& localizationId);

    /// By index in `items`.
    std::map<int, Ref<LocalePickerRowView>> activeRows;
    std::vector<Ref<LocalePickerRowView>> pooledRows;
    std::map<LocaleMenuRegion, int> regionHeaderIndexes;
    std::vector<LocalePickerItem> items;
    std::shared_ptr<const LocaleFlagCatalog> flagCatalog;
    Callback<const std::string&> selectionCallback;
    std::string selectedLocalizationId;
    bool initialized = false;
};
