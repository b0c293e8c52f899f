/*
 * Fills a block with one view for each company parameter of the chosen class, then sizes the table
 * and the block to the number of views. Heights are always derived from those measured at the
 * first layout, so repeated SetData calls do not add up. A language change translates the title
 * again, while the two values stay as the caller last supplied them.
 */
#include "screens/parameters/ParameterBlock.h"

#include "engine/ui/Button.h"
#include "localization/LocalizationService.h"
#include "localization/StringExtension.h"
#include "localization/presentation/LocalizedTextView.h"
#include "screens/GUIManager.h"
#include "screens/parameters/ParameterComplexView.h"
#include "simulation/companies/Company.h"
#include "simulation/parameters/Defaults.h"

void ParameterBlock::SetData(Company& shown, ParameterClass shownClass, const std::string& totalValue,
    const std::string& baseValue, Callback<> updateParameterCallback)
{
    parameterComplexParent->DestroyChildren();
    // The old button belonged to a view that was just discarded. If no parameter matches, this
    // stays empty.
    lastParamButton = nullptr;
    company = shown;
    pClass = shownClass;
    updateCallback = std::move(updateParameterCallback);
    PresentTitle();
    PresentValues(totalValue, baseValue);

    int count = 0;
    for (const CompanyParameter& parameter : company->GetParameters()) {
        if (Defaults::instance->GetClass(parameter.type) == pClass) {
            AddView(parameter);
            ++count;
        }
    }
    noParameters->SetActive(count == 0);
    ApplyLayout(count);
}

void ParameterBlock::PresentValues(const std::string& totalValue, const std::string& baseValue)
{
    LocalizedTextView::Present(totalValueText, this, "totalValueText", totalValue);
    LocalizedTextView::Present(baseValueText, this, "baseValueText", baseValue);
}

void ParameterBlock::PresentTitle()
{
    const char* key = pClass == ParameterClass::Speed ? "parameter_class_Speed" : "parameter_class_Income";
    LocalizedTextView::Present(titleText, this, "titleText", Translate(key));
}

void ParameterBlock::Start()
{
    LocalizationService::Instance()->OnChangeLocalization.Add(*this, &ParameterBlock::UpdateLabels);
}

void ParameterBlock::OnDestroy()
{
    LocalizedTextView::Release({titleText, totalValueText, baseValueText});
    // The service can be gone before the block is, and then there is nothing to unsubscribe from.
    if (LocalizationService::IsLive())
        LocalizationService::Instance()->OnChangeLocalization.Remove(*this, &ParameterBlock::UpdateLabels);
}

void ParameterBlock::AddView(const CompanyParameter& parameter)
{
    ParameterComplexView& view = parameterComplexPrefab.Instantiate(*parameterComplexParent);
    view.SetData(*company, parameter);
    // Each added view replaces this, so the last one added remains.
    lastParamButton = view.GetObject().Add<Button>();
    // The handler keeps the type and looks the parameter up at the click, so it holds no reference
    // to the one passed in.
    lastParamButton->onClick.Add(*this, [this, type = parameter.type] {
        GUIManager::instance->ShowBoostParameterPopup(*company, company->GetParameters()[type]);
    });
}

void ParameterBlock::MeasureOnce()
{
    // std::exchange returns the old flag, so the measuring runs once, before ApplyLayout first
    // changes either height.
    if (std::exchange(layoutInitialized, true))
        return;
    blockRectTransform = RectTransform::Of(GetObject());
    tableRectTransform = RectTransform::Of(*parameterComplexParent->GetParent());
    regularBlockHeight = blockRectTransform->GetSize().y;
    regularTableHeight = tableRectTransform->GetSize().y;
}

void ParameterBlock::ApplyLayout(int count)
{
    MeasureOnce();
    // Five parameters fill (5 + 1) / 2 = 3 rows, which adds two table heights. With none the sum
    // is -1, and std::max keeps the regular height.
    const float extra = std::max(0, (count + 1) / 2 - 1) * regularTableHeight;
    currentHeight = regularBlockHeight + extra;
    tableRectTransform->SetSize(Axis::Vertical, regularTableHeight + extra);
    blockRectTransform->SetSize(Axis::Vertical, currentHeight);
    tableRectTransform->MarkLayoutDirty();
}
