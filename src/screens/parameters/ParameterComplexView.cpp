/*
 * Combines a gauge with a name and a bonus text for one parameter. Both ways of setting data end
 * in SetBonus, which stores the type, a translation key and the formatted percentage; SetLabels
 * builds the texts from these, so a language change can run it again without new data.
 */
#include "screens/parameters/ParameterComplexView.h"

#include "base/text/Culture.h"
#include "engine/scene/GameObject.h"
#include "localization/LocalizationService.h"
#include "localization/StringExtension.h"
#include "localization/presentation/LocalizedTextView.h"
#include "screens/parameters/ParameterWidgetView.h"
#include "simulation/companies/Company.h"
#include "simulation/parameters/Defaults.h"

std::string ParameterComplexView::NameOf(ParameterType type)
{
    // Indexed by the value of ParameterType, so the order must follow that enum. The names also
    // end up in translation keys, so changing one changes the key that SetLabels looks up. A value
    // past the end makes at() throw.
    constexpr std::array<const char*, ParameterTypeCount> Names{
        "Production", "Marketing", "Logistic", "Storage", "Sales", "IT", "HR", "Legal"};
    return Names.at(static_cast<std::size_t>(type));
}

void ParameterComplexView::SetData(const Company& company, const CompanyParameter& parameter)
{
    GetObject().SetName(NameOf(parameter.type));
    SetData(Defaults::instance->GetParameter(parameter.type)->image, parameter.level,
        company.GetActualParameter(parameter.type).level, parameter.maxLevel, parameter.type);
}

void ParameterComplexView::SetData(
    const Sprite& iconSprite, float companyValue, float holdingValue, float maxValue, ParameterType shown)
{
    widgetView->SetData(iconSprite, companyValue, holdingValue, maxValue);
    // The bonus counts the higher of the two levels, although the gauge shows both.
    SetBonus(shown, std::max(companyValue, holdingValue), maxValue);
}

void ParameterComplexView::SetPlusOneData(
    const Sprite& iconSprite, float companyValue, float holdingValue, float maxValue, ParameterType shown)
{
    widgetView->SetData(iconSprite, companyValue, holdingValue, maxValue);
    // Levels 2 and 3 of 5 give a bonus for level 4, or 80%. At level 5 of 5 the minimum keeps it
    // at 100%.
    SetBonus(shown, std::min(std::max(companyValue, holdingValue) + 1, maxValue), maxValue);
}

void ParameterComplexView::AnimatePlusOneLevel()
{
    widgetView->AnimatePlusOneLevel();
}

void ParameterComplexView::SetLabels()
{
    // The language can change before any data is set, and then there is no key to translate yet.
    if (pClassString.empty())
        return;
    LocalizedTextView::Present(nameText, this, "nameText", Translate("parameter_type_" + NameOf(type)));
    // The percentage is marked as left-to-right so that its plus sign, digits and percent sign
    // keep their order within right-to-left text.
    LocalizedTextView::FormatAndPresent(valueText, this, "valueText", "{0} {1}", LocalizedTextDirectionPolicy::Locale,
        {LocalizedTextSegment::Localized(Translate(pClassString)),
            LocalizedTextSegment::LeftToRight("+" + percentValueString + "%")});
}

void ParameterComplexView::Start()
{
    LocalizationService::Instance()->OnChangeLocalization.Add(*this, &ParameterComplexView::SetLabels);
}

void ParameterComplexView::OnDestroy()
{
    LocalizedTextView::Release({nameText, valueText});
    if (LocalizationService::IsLive())
        LocalizationService::Instance()->OnChangeLocalization.Remove(*this, &ParameterComplexView::SetLabels);
}

void ParameterComplexView::SetBonus(ParameterType shown, float level, float maxValue)
{
    type = shown;
    percentValueString = Culture::Current().Format(level * 100 / maxValue, "0");
    pClassString = Defaults::instance->GetClass(type) == ParameterClass::Speed ? "income_timer_title" : "income_title";
    SetLabels();
}
