#pragma once

// What the screens' labels commonly show.

#include "base/Ref.h"
#include "localization/formatting/LocalizedTextSegment.h"

#include <string_view>

class Component;
class Graphic;
class TextGraphic;

/// With the currency sign.
void ShowMoney(TextGraphic& label, float money);

/// Presents the text of `key` with `value`, running left to right, in its placeholder. Failures are logged as those of
/// LocalizedTextView are.
void PresentWithValue(const Ref<Graphic>& graphic, const Component* owner, std::string_view fieldName,
    std::string_view key, LocalizedTextValue value);

/// The same for a period of income.
void PresentPeriod(const Ref<Graphic>& graphic, const Component* owner, std::string_view fieldName, float seconds);
