#pragma once

#include "base/Ref.h"

#include <string>
#include <string_view>

class Component;
class GameObject;
class RichText;
class TextLabel;
class TextMesh;
class TextProperty;

enum class TextType { None, UiText, MeshText, ReflectedText, RichText };

/// Reads and writes the text of an object, whichever kind of text component it has.
class TextObject {
public:
    /// Takes the first it finds of a plain label, a 3D text, a RichText, and a text that is found by type name.
    explicit TextObject(const GameObject& gameObject);

    ::TextType TextType = ::TextType::None;
    Ref<RichText> RichTextRenderer;
    Ref<Component> ReflectedTextComponent;
    Ref<TextLabel> UiText;
    Ref<TextMesh> MeshText;

    bool IsValid() const { return TextType != ::TextType::None; }

    /// Without a component it reads as empty, and writing does nothing.
    std::string Text() const;
    void Text(std::string_view text);

    /// Forgets the components; the type stays.
    void Delete();

private:
    TextProperty* GetProperty() const;
};
