/*
 * Chooses one text component when constructed and remembers its kind. Reads and writes then go
 * through a single lookup that turns that kind into a TextProperty, or null when there is nothing
 * to use.
 */
#include "localization/presentation/TextObject.h"

#include "engine/text/RichText.h"
#include "engine/text/TextLabel.h"
#include "engine/text/TextMesh.h"
#include "engine/text/WorldText.h"
#include "localization/core/TypeHelper.h"

namespace {

// Registration and lookup share these names, so both must keep using the same constants.
constexpr const char* TextAssembly = "engine";
constexpr const char* WorldTextType = "WorldText";
constexpr const char* UiTextType = "TextGraphic";

// The engine lies above the registry and cannot enter its own types.
[[maybe_unused]] const NamedType& worldText = TypeHelper::Register<WorldText>(WorldTextType, TextAssembly);
[[maybe_unused]] const NamedType& uiText = TypeHelper::Register<TextGraphic>(UiTextType, TextAssembly);

Component* FindByTypeName(const GameObject& object)
{
    for (const char* name : {WorldTextType, UiTextType}) {
        const NamedType* type = TypeHelper::GetTypeByName(name, TextAssembly);
        // A name that is not registered is skipped like a component that is absent. WorldText is
        // tried before TextGraphic.
        if (Component* component = type ? type->GetFrom(object) : nullptr)
            return component;
    }
    return nullptr;
}

} // namespace

TextObject::TextObject(const GameObject& gameObject)
{
    // The conditions assign as they test, and the chain stops at the first hit. At most one
    // reference is set, and it matches TextType; with no hit the type stays None.
    if ((UiText = gameObject.Get<TextLabel>()))
        TextType = ::TextType::UiText;
    else if ((MeshText = gameObject.Get<TextMesh>()))
        TextType = ::TextType::MeshText;
    else if ((RichTextRenderer = gameObject.Get<RichText>()))
        TextType = ::TextType::RichText;
    else if ((ReflectedTextComponent = FindByTypeName(gameObject)))
        TextType = ::TextType::ReflectedText;
}

std::string TextObject::Text() const
{
    const TextProperty* property = GetProperty();
    return property ? property->GetText() : "";
}

void TextObject::Text(std::string_view text)
{
    if (TextProperty* property = GetProperty())
        property->SetText(text);
}

void TextObject::Delete()
{
    // TextType is left alone, so IsValid() can still be true afterwards, while reading gives an
    // empty text and writing does nothing.
    RichTextRenderer = nullptr;
    ReflectedTextComponent = nullptr;
    UiText = nullptr;
    MeshText = nullptr;
}

TextProperty* TextObject::GetProperty() const
{
    switch (TextType) {
    case ::TextType::UiText: return UiText.Get();
    case ::TextType::MeshText: return MeshText.Get();
    // This reference is held as a plain Component, so the cast must find the text interface and
    // gives null if the component lacks it.
    case ::TextType::ReflectedText: return dynamic_cast<TextProperty*>(ReflectedTextComponent.Get());
    case ::TextType::RichText: return RichTextRenderer.Get();
    case ::TextType::None: break;
    }
    return nullptr;
}
