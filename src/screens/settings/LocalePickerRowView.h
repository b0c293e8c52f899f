#pragma once

#include "base/Event.h"
#include "screens/settings/LocaleNameView.h"

class Button;
class Graphic;

/// A reusable row of the language list: a region's header, or a language.
class LocalePickerRowView : public LocaleNameView {
public:
    Ref<::Button> button;
    Ref<Graphic> selectedBackground;

    void BindHeader(std::string_view title);
    void BindLocale(
        const LocaleMenuEntry& locale, const Sprite& flag, bool isSelected, Callback<const std::string&> onSelected);
    void SetSelected(bool isSelected);
    /// Lets go of its fonts and hides itself.
    void Unbind();

    const Ref<::Button>& Button() const { return button; }
    /// Empty for a header.
    const std::string& LocalizationId() const { return localizationId; }

protected:
    void Awake() override { EnsureInitialized(); }

private:
    void EnsureInitialized();
    void ClearBinding();
    void ShowLanguageParts(bool show);
    void HandleClick();

    Callback<const std::string&> selectionCallback;
    std::string localizationId;
    bool initialized = false;
};
