#pragma once

#include "screens/common/PopupController.h"

#include <memory>
#include <string>

class AdsManager;
class Button;
class Graphic;
class LocaleFlagCatalog;
class LocalePickerCaptionView;
class LocalePickerView;
class TextGraphic;
struct LocaleMenuEntry;

/// Sound, music, the language, the privacy options, the version and the credits.
class SettingsPopup : public PopupController {
public:
    Ref<Button> languagePickerButton;
    Ref<LocalePickerCaptionView> languagePickerCaption;
    Ref<LocalePickerView> languagePicker;
    std::shared_ptr<const LocaleFlagCatalog> languageFlags;
    /// Hidden when the popup starts.
    Ref<Button> exitButton;
    /// Their objects are shown while the effects, or the music, are on.
    Ref<Graphic> soundStateOn;
    Ref<Graphic> musicStateOn;
    Ref<TextGraphic> versionText;
    /// Shown only while the ads service requires it.
    Ref<GameObject> privacyOptionsButton;

    /// Call it before each opening.
    void PrepareToShow();
    void UpdateLabels() override;

    /// Changes the language, reports it, and schedules the reminder anew in it. An id that is not offered is ignored.
    void ApplySelectedLocalization(const std::string& localizationId);
    /// Applies the language that the list has selected.
    void ChangeLocale();

    void DropDownClickEvent();
    void SoundButtonCLick();
    void MusicButtonCLick();
    void PrivacyOptionsClick();
    void AttributionClick();
    void ExitCLick();
    void DebugClick() {}

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void InitializeLanguageDropdown(const std::string& localizationId);
    void BindLanguageCaption(const LocaleMenuEntry& entry);
    void BindPrivacyOptions();
    void SetPrivacyAdsManager(Ref<AdsManager> manager);
    void OnPrivacyOptionsAvailabilityChanged(bool isRequired);
    void UpdateSoundButton();
    void UpdateMusicButton();
    void UpdateVersionText();

    Ref<AdsManager> privacyAdsManager;
    /// True until the first start has ended.
    bool init = true;
};
