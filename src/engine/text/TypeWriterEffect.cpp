/*
 * Sets ever longer prefixes of a text on the label, one text element per delay, starting from an
 * empty one.
 */
#include "engine/text/TypeWriterEffect.h"

#include "base/text/Utf8.h"
#include "engine/scene/GameObject.h"
#include "engine/text/TextGraphic.h"

void TypeWriterEffect::Start()
{
    StartRoutine(ShowText());
}

Routine TypeWriterEffect::ShowText()
{
    // These are byte offsets found once, so `fullText` has to stay the same until typing is over.
    const std::vector<std::size_t> ends = Utf8::TextElementEnds(fullText);
    Show(0);
    for (const std::size_t end : ends) {
        co_await Seconds{delay};
        Show(end);
    }
}

void TypeWriterEffect::Show(std::size_t length)
{
    currentText = fullText.substr(0, length);
    const Ref<TextGraphic> label = GetObject().Get<TextGraphic>();
    label->SetText(currentText);
}
