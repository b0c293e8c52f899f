/*
 * Turns a warning type into a text key through a table, presents the translation, and shows it as
 * a toast that slides in, waits and slides back. SetData chooses the warning, and AddParameter may
 * then fill in a value. The type and the value are stored, so a language change can present the
 * same message again.
 */
#include "screens/notices/WarningPopup.h"

#include "engine/text/RichText.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "localization/LocalizationService.h"
#include "localization/StringExtension.h"
#include "localization/presentation/LocalizedTextView.h"
#include "screens/common/Labels.h"

#include <algorithm>

namespace {

/// How much further than its own height the toast slides, to clear the top bar.
constexpr float Clearance = 167;
constexpr float SlideSeconds = 0.5f;
constexpr float StaySeconds = 1.5f;

// A type without a row here gets an empty key, and its warning is not shown.
constexpr std::pair<WarningType, std::string_view> Keys[] = {
    {WarningType::Money, "warning_no_money"},
    {WarningType::Gold, "warning_no_gold"},
    {WarningType::Platina, "warning_no_platina"},
    {WarningType::Auto_work, "warning_auto_work"},
    {WarningType::Auto_income, "warning_auto_income"},
    {WarningType::NoStake, "warning_no_stake"},
    {WarningType::NoStakeName, "warning_no_stake_name"},
    {WarningType::NoAllShares, "warning_no_all_shares"},
    {WarningType::Holding_new, "warning_holding_new"},
    {WarningType::Holding_update, "warning_holding_update"},
    {WarningType::Holding_delete, "warning_holding_delete"},
    {WarningType::Holding_full, "warning_holding_full"},
    {WarningType::Parameter_Upgrade, "warning_parameter_upgraded"},
    {WarningType::Voting_Shares_Issue, "warning_issue_voting_shares"},
    {WarningType::Ads_not_ready, "warning_ads_not_ready"},
    {WarningType::Ingots_not_ready, "warning_ingots_not_ready"},
    {WarningType::Unlock_area_first, "warning_unlock_area_first"},
    {WarningType::Task_complete, "task_note_complete"},
    {WarningType::Level_mission_need_shares, "level_mission_shares_warning"},
    {WarningType::PurchaseUnavailable, "purchaseUnavailable"},
    {WarningType::PurchaseFailed, "purchaseFailed"},
    {WarningType::PurchaseDeferred, "purchaseDeferred"},
};

} // namespace

void WarningPopup::SetData(WarningType type)
{
    warningType = type;
    // A value left from the previous warning must not appear in this one. AddParameter therefore
    // has to come after SetData, or its value is lost.
    warningParameter.clear();
    UpdateLabels();
    if (!GetLocalizationKey(type).empty())
        Show();
}

void WarningPopup::AddParameter(std::string parameter)
{
    warningParameter = std::move(parameter);
    // Redraws the text alone; it was SetData that showed the popup.
    UpdateLabels();
}

void WarningPopup::UpdateLabels()
{
    // No type is set before the first SetData, though a language change can already call this.
    const std::string_view key = warningType ? GetLocalizationKey(*warningType) : "";
    if (key.empty() || !LocalizationService::IsLive())
        return;
    if (warningParameter.empty()) {
        LocalizedTextView::Present(warningText, this, key, Translate(key));
    } else {
        // The key serves both as the name of the field and as the text to fill.
        PresentWithValue(warningText, this, key, key, warningParameter);
    }
}

std::string_view WarningPopup::GetLocalizationKey(WarningType type)
{
    const auto* found = std::ranges::find(Keys, type, &std::pair<WarningType, std::string_view>::first);
    // An empty key stands for "not found", and both callers test for it.
    return found == std::end(Keys) ? "" : found->second;
}

void WarningPopup::Awake()
{
    // With a height of 100 the toast travels 100 + 167 = 267.
    const Vec2 slide(0, rectTransform->GetSize().y + Clearance);
    // The two moves are relative and opposite, so a full run ends where it began, after 0.5 + 1.5
    // + 0.5 = 2.5 seconds.
    anim =
        Tweens::NewSequence(*this)
            .Append(Tweens::AnchoredMove(*rectTransform, -slide, SlideSeconds).SetRelative().SetEase(Ease::OutBounce))
            .AppendInterval(StaySeconds)
            .Append(Tweens::AnchoredMove(*rectTransform, slide, SlideSeconds).SetRelative().SetEase(Ease::InExpo));
    // Paused at once, so that building the sequence does not play it.
    anim.Keep().Pause();
}

void WarningPopup::Start()
{
    if (!LocalizationService::IsLive())
        return;
    // Kept so that OnDestroy detaches from the same service that was joined here.
    localizationOwner = LocalizationService::Instance();
    localizationOwner->OnChangeLocalization.Add(*this, &WarningPopup::UpdateLabels);
}

void WarningPopup::OnDestroy()
{
    // The owner is null if the service was not live at Start.
    if (localizationOwner)
        localizationOwner->OnChangeLocalization.Remove(*this, &WarningPopup::UpdateLabels);
    LocalizedTextPresenter::Release(warningText);
    anim.Kill();
}
