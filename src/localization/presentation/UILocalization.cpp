/*
 * Keeps a component's text in step with the language: the start subscribes and finds the text
 * component, and each localization translates the key, adjusts the text and writes it. A RichText
 * goes through the presenter, while other kinds are written directly through the text object.
 */
#include "localization/presentation/UILocalization.h"

#include "base/Log.h"
#include "base/text/Culture.h"
#include "base/text/Utf8.h"
#include "engine/text/RichText.h"
#include "localization/LocalizationService.h"
#include "localization/StringExtension.h"
#include "localization/presentation/LocalizedTextPresenter.h"

#include <fmt/core.h>

void UILocalization::Initialize()
{
    if (const Ref<LocalizationService> service = LocalizationService::Instance()) {
        // Removing first keeps a repeated Initialize() from subscribing twice and localizing twice
        // per change.
        service->OnChangeLocalization.Remove(*this, &UILocalization::Localize);
        service->OnChangeLocalization.Add(*this, &UILocalization::Localize);
    }
    // Emplacing replaces an earlier text object, so the components are looked up afresh. An
    // unsupported object still leaves the optional filled, and later writes to it do nothing.
    if (!_textObject.emplace(GetObject()).IsValid())
        Log::Error(fmt::format("UILocalization: no supported text renderer for key {}.", Key));
}

void UILocalization::Localize()
{
    if (CanLocalize())
        SetTextValue(Translate(Key));
}

TextType UILocalization::InitializeTextObject()
{
    if (!_textObject)
        _textObject.emplace(GetObject());
    return GetTextType();
}

void UILocalization::Start()
{
    Initialize();
    Localize();
}

/// The language-change handler dies with this component.
void UILocalization::OnDestroy()
{
    // Must precede the reset, which destroys the reference to the renderer.
    if (GetTextType() == TextType::RichText)
        LocalizedTextPresenter::Release(_textObject->RichTextRenderer);
    _textObject.reset();
}

bool UILocalization::CanLocalize() const
{
    return LocalizationService::IsLive() && _textObject;
}

void UILocalization::SetTextValue(std::string_view text)
{
    // Requires a text object, since the other branch dereferences it unchecked; callers test
    // CanLocalize() first.
    if (GetTextType() == TextType::RichText)
        Present(_textObject->RichTextRenderer, ParceText(text));
    else
        _textObject->Text(ParceText(text));
}

std::string UILocalization::ParceText(std::string_view text) const
{
    const std::string lines = ParceNewLine(text);
    return ToUpperCase ? Culture::Current().ToUpper(lines) : lines;
}

void UILocalization::Present(const Ref<RichText>& renderer, const std::string& text) const
{
    // "Play" turns wrapping off and "New game" turns it on. This is decided anew for each
    // translation, before the text is presented.
    if (keepSingleWordOnOneLine && renderer)
        renderer->SetWordWrap(Utf8::ContainsWhiteSpace(text));
    const std::string& id = LocalizationService::Instance()->Localization();
    const auto status = LocalizedTextPresenter::Present(renderer, id, text, LocalizedTextDirectionPolicy::Locale);
    if (IsFailure(status))
        Log::Error(fmt::format(
            "UILocalization: failed to present key {} for localization {}: {}.", Key, id, ToString(status)));
}
