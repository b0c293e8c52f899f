#pragma once

#include "scenes/ui/Element.h"

class LocalePickerCaptionView;
class LocalePickerView;
class SettingsPopup;

Element SettingsPopupLayout(SettingsPopup& popup);

/// The language list, which starts closed and covers the screen. Each row is named after its language's id.
Element LocalePickerLayout(LocalePickerView& picker);
Element LocaleCaptionLayout(LocalePickerCaptionView& caption);
