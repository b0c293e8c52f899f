#pragma once

#include "engine/scene/Component.h"
#include "localization/presentation/TextObject.h"

#include <optional>

/// Shows the translation of a key on the text component of its object, from its start and after every language change.
class UILocalization : public Component {
public:
    std::string Key;
    bool ToUpperCase = false;
    /// Lets a RichText wrap only when the translation has white space.
    bool keepSingleWordOnOneLine = false;

    /// Finds the text component, logging an error when there is none, and follows the language from then on.
    virtual void Initialize();
    /// Does nothing before the text component has been looked for, or once the service is gone.
    virtual void Localize();

    /// Looks for the text component unless that was done already, so that Localize() works before the start.
    TextType InitializeTextObject();
    TextType GetTextType() const { return _textObject ? _textObject->TextType : TextType::None; }
    bool IsHasTextObject() const { return _textObject.has_value(); }

protected:
    void Start() override;
    void OnDestroy() override;

    bool CanLocalize() const;
    void SetTextValue(std::string_view text);

private:
    std::string ParceText(std::string_view text) const;
    void Present(const Ref<RichText>& renderer, const std::string& text) const;

    std::optional<TextObject> _textObject;
};
