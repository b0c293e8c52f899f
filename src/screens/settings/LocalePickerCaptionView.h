#pragma once

#include "screens/settings/LocaleNameView.h"

/// The current language, on the button that opens the language list.
class LocalePickerCaptionView : public LocaleNameView {
public:
    /// Shows the language now, or when the caption is next enabled.
    void Bind(const LocaleMenuEntry& locale, const Sprite& flag);

protected:
    void OnEnable() override;

private:
    void EnsureInitialized();

    LocaleMenuEntry currentLocale;
    Sprite currentFlag;
    bool hasBinding = false;
    bool initialized = false;
};
