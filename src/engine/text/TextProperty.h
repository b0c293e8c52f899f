#pragma once

#include <string>
#include <string_view>

/// The "text" property of a component, for code that does not know the component's type.
class TextProperty {
public:
    virtual const std::string& GetText() const = 0;
    /// Takes UTF-8, with <b>, <i>, <color=...> and <size=...> tags. Nothing is shaped until it is needed.
    virtual void SetText(std::string_view text) = 0;

protected:
    ~TextProperty() = default;
};
