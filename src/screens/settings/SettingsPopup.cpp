/*
 * Connects the settings controls to the services behind them, and copies the state of those
 * services back into the controls. Start sets up the language list, and a choice made there comes
 * back through ApplySelectedLocalization, which changes the language and then informs analytics
 * and the reminders. The privacy button follows the ads service by event, so the popup holds one
 * subscription that moves whenever the service instance changes.
 */
#include "screens/settings/SettingsPopup.h"

#include "base/Log.h"
#include "engine/Application.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Button.h"
#include "localization/LocalizationService.h"
#include "localization/languages/LocaleFlagCatalog.h"
#include "platform/Host.h"
#include "platform/Platform.h"
#include "screens/settings/LocalePickerCaptionView.h"
#include "screens/settings/LocalePickerView.h"
#include "services/ServiceSettings.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/DevelopmentBuildMetadata.h"
#include "services/analytics/MyAnalytics.h"
#include "services/reminder/NotificationsManager.h"
#include "simulation/sound/AudioManager.h"

#include <fmt/core.h>

// Shows the button by what the ads service knows now, then asks it to refresh. A later change
// arrives through the subscription that BindPrivacyOptions has just made sure of.
void SettingsPopup::PrepareToShow()
{
    BindPrivacyOptions();
    if (privacyAdsManager)
        privacyAdsManager->RefreshPrivacyOptionsStatus();
}

// Brings the caption and the list's selection in line with the language in use. Without a live
// service, or with a language that has no menu entry, both keep what they showed.
void SettingsPopup::UpdateLabels()
{
    LocaleMenuEntry entry;
    if (!LocalizationService::IsLive() ||
        !LocaleMenuCatalog::TryGetEntry(LocalizationService::Instance()->Localization(), entry))
        return;
    BindLanguageCaption(entry);
    if (languagePicker)
        languagePicker->SetSelectedLocalization(entry.LocalizationId);
}

void SettingsPopup::ApplySelectedLocalization(const std::string& localizationId)
{
    if (!LocaleMenuCatalog::IsRuntimeLocalization(localizationId))
        return;
    LocalizationService& service = *LocalizationService::Instance();
    // Held as a copy, because the next statement changes the language and the report needs the old
    // id as well as the new one.
    const std::string previous = service.Localization();
    service.Localization(localizationId);
    if (MyAnalytics::Instance)
        MyAnalytics::Instance->LanguageChanged(previous, service.Localization());
    // Has to follow the language change, since the reminder is set up in the language then in use.
    if (NotificationsManager::instance)
        NotificationsManager::instance->SetUp();
}

void SettingsPopup::ChangeLocale()
{
    // Until Start has ended the list may have no selection to apply, so earlier calls are ignored.
    // The id is copied because the list returns a reference to its own string, which
    // SetSelectedLocalization can overwrite.
    if (!init && languagePicker)
        ApplySelectedLocalization(std::string(languagePicker->SelectedLocalizationId()));
}

void SettingsPopup::DropDownClickEvent()
{
    if (!languagePicker)
        return;
    AudioManager::PlaySound("click");
    languagePicker->Toggle();
}

void SettingsPopup::SoundButtonCLick()
{
    // The state is switched before the click is played, so the click is played under the new
    // setting.
    AudioManager::instance->SwitchAudioState();
    AudioManager::PlaySound("click");
    UpdateSoundButton();
}

void SettingsPopup::MusicButtonCLick()
{
    AudioManager::instance->SwitchMusicState();
    AudioManager::PlaySound("click");
    UpdateMusicButton();
}

void SettingsPopup::PrivacyOptionsClick()
{
    // The click sounds only if the options were really shown.
    if (privacyAdsManager && privacyAdsManager->ShowPrivacyOptions())
        AudioManager::PlaySound("click");
}

void SettingsPopup::AttributionClick()
{
    Platform::Current().host->OpenUrl(ServiceSettings::Current().attributionUrl);
}

void SettingsPopup::ExitCLick()
{
    Application::Current().Quit();
}

void SettingsPopup::Start()
{
    // Comes first because it throws when a language reference is missing, before anything has been
    // subscribed.
    InitializeLanguageDropdown(LocalizationService::Instance()->Localization());
    languagePickerButton->onClick.Add(*this, &SettingsPopup::DropDownClickEvent);
    exitButton->GetObject().SetActive(false);
    UpdateSoundButton();
    UpdateMusicButton();
    UpdateVersionText();
    BindPrivacyOptions();
    init = false;
}

void SettingsPopup::OnDisable()
{
    // The list is open exactly while its object is active, so without this it would be open again
    // when the popup returns.
    if (languagePicker)
        languagePicker->Close();
}

void SettingsPopup::OnDestroy()
{
    // Passing null only unsubscribes, so that the ads service keeps no handler to a destroyed
    // popup.
    SetPrivacyAdsManager(nullptr);
    PopupController::OnDestroy();
}

void SettingsPopup::InitializeLanguageDropdown(const std::string& localizationId)
{
    if (!languagePickerButton || !languagePickerCaption || !languagePicker || !languageFlags)
        throw std::logic_error("SettingsPopup language picker references are incomplete.");
    // A language that is not offered is replaced by the default entry in the list and caption
    // alone; the service's own language is left as it is.
    const bool offered = LocaleMenuCatalog::IsRuntimeLocalization(localizationId);
    LocaleMenuEntry entry;
    LocaleMenuCatalog::TryGetEntry(offered ? localizationId : LocalizationService::DefaultLocalizationName, entry);
    languagePicker->Initialize(LocaleMenuCatalog::Entries(), languageFlags, entry.LocalizationId,
        {*this, &SettingsPopup::ApplySelectedLocalization});
    BindLanguageCaption(entry);
}

void SettingsPopup::BindLanguageCaption(const LocaleMenuEntry& entry)
{
    if (!languagePickerCaption)
        return;
    Sprite flag;
    // A missing flag is only logged, and the caption is still bound with the language's entry.
    if (!languageFlags || !languageFlags->TryGet(entry.FlagAssetName, entry.LegacyFlagAssetName, flag))
        Log::Warning(fmt::format("SettingsPopup: flag is missing for locale '{}'.", entry.LocalizationId));
    languagePickerCaption->Bind(entry, flag);
}

void SettingsPopup::BindPrivacyOptions()
{
    // Subscribes anew only if the instance differs from the one already held, so repeated openings
    // don't add the handler twice.
    if (privacyAdsManager != AdsManager::instance)
        SetPrivacyAdsManager(AdsManager::instance);
    // The event tells only of later changes, so the present state is applied by hand. Without an
    // ads service the button is hidden.
    OnPrivacyOptionsAvailabilityChanged(privacyAdsManager && privacyAdsManager->IsPrivacyOptionsRequired());
}

void SettingsPopup::SetPrivacyAdsManager(Ref<AdsManager> manager)
{
    constexpr auto Handler = &SettingsPopup::OnPrivacyOptionsAvailabilityChanged;
    // The handler must leave the old service before the reference is replaced, as nothing else
    // remembers where it was added.
    if (privacyAdsManager)
        privacyAdsManager->PrivacyOptionsAvailabilityChanged.Remove(*this, Handler);
    privacyAdsManager = std::move(manager);
    if (privacyAdsManager)
        privacyAdsManager->PrivacyOptionsAvailabilityChanged.Add(*this, Handler);
}

void SettingsPopup::OnPrivacyOptionsAvailabilityChanged(bool isRequired)
{
    if (privacyOptionsButton)
        privacyOptionsButton->SetActive(isRequired);
}

void SettingsPopup::UpdateSoundButton()
{
    soundStateOn->GetObject().SetActive(AudioManager::instance->GetSoundState());
}

void SettingsPopup::UpdateMusicButton()
{
    musicStateOn->GetObject().SetActive(AudioManager::instance->GetMusicState());
}

void SettingsPopup::UpdateVersionText()
{
    if (versionText)
        versionText->SetText("v" + DevelopmentBuildMetadata::GetDisplayVersion());
    else
        Log::Warning("SettingsPopup: VersionText is not assigned in prefab.");
}
