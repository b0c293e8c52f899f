/*
 * Reverses a horizontal row when the current language reads right to left, once at the start and
 * again on each language change.
 */
#include "localization/presentation/ReadingOrder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/layout/LayoutGroups.h"
#include "localization/LocalizationService.h"
#include "localization/formatting/LocalizedTextDirectionResolver.h"

void ReadingOrder::Start()
{
    LocalizationService::Instance()->OnChangeLocalization.Add(*this, &ReadingOrder::Apply);
    // Sets the row for the language already selected, without waiting for a change.
    Apply();
}

void ReadingOrder::Apply()
{
    auto& row = *GetObject().Get<HorizontalLayoutGroup>();
    row.reverse = LocalizedTextDirectionResolver::IsRightToLeft(LocalizationService::Instance()->Localization());
    row.MarkLayoutDirty();
}
