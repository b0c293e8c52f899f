/*
 * Formats money and other values for labels, the latter through a translated template.
 */
#include "screens/common/Labels.h"

#include "base/format/MyUtilits.h"
#include "base/text/Culture.h"
#include "engine/text/TextGraphic.h"
#include "localization/StringExtension.h"
#include "localization/presentation/LocalizedTextView.h"

void ShowMoney(TextGraphic& label, float money)
{
    label.SetText(MyUtilits::FormatMoney(money, true));
}

void PresentWithValue(const Ref<Graphic>& graphic, const Component* owner, std::string_view fieldName,
    std::string_view key, LocalizedTextValue value)
{
    // The value is a segment of its own, so it keeps its left-to-right order even in a
    // right-to-left sentence.
    LocalizedTextView::FormatAndPresent(graphic, owner, fieldName, Translate(key), LocalizedTextDirectionPolicy::Locale,
        {LocalizedTextSegment::LeftToRight(std::move(value))});
}

void PresentPeriod(const Ref<Graphic>& graphic, const Component* owner, std::string_view fieldName, float seconds)
{
    // The current culture writes the number before it goes into the template.
    PresentWithValue(graphic, owner, fieldName, "speed_value", Culture::Current().Format(seconds, "0.#"));
}
