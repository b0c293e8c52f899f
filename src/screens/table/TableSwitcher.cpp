/*
 * Keeps the choice of each table toggle and shows it as an icon and a translated label. SwitchTo
 * stores and paints the choice but does not sort; the caller does that. A language change repaints
 * the label alone.
 */
#include "screens/table/TableSwitcher.h"

#include "engine/ui/graphics/Image.h"
#include "localization/LocalizationService.h"
#include "localization/StringExtension.h"
#include "localization/presentation/LocalizedTextView.h"

void TableSwitcher::SetLabel(std::string_view localizationKey)
{
    LocalizedTextView::Present(buttonNameText, this, localizationKey, Translate(localizationKey));
}

void TableSwitcher::Start()
{
    // SetLabels is virtual, so this one subscription reaches the version of the derived switcher.
    LocalizationService::Instance()->OnChangeLocalization.Add(*this, &TableSwitcher::SetLabels);
}

void TableSwitcher::OnDestroy()
{
    if (LocalizationService::IsLive())
        LocalizationService::Instance()->OnChangeLocalization.Remove(*this, &TableSwitcher::SetLabels);
    LocalizedTextView::Release({buttonNameText});
}

void CollectionSwitcher::SwitchTo(CompanyInfoCollectionType value)
{
    // Stored first, because SetLabels picks its key from the stored value.
    type = value;
    icon->sprite = type == CompanyInfoCollectionType::All ? allCompanies : haveShares;
    SetLabels();
}

void CollectionSwitcher::SetLabels()
{
    SetLabel(type == CompanyInfoCollectionType::All ? "sort_all" : "sort_my");
}

void SortSwitcher::SwitchTo(CompanyInfoSortType value)
{
    type = value;
    icon->sprite = type == CompanyInfoSortType::Event ? byEvent : byVotingShares;
    SetLabels();
}

void SortSwitcher::SetLabels()
{
    SetLabel(type == CompanyInfoSortType::Event ? "sort_event" : "sort_shares");
}
