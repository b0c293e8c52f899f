#pragma once

#include "engine/math/Math.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

/// How a stretch of text differs from the rest.
struct TextStyle {
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;
    /// In the units of the component's font size; 0 leaves that size as it is.
    float size = 0;
};

/// Recognises one tag by its name, which is given in lower case.
class TagParseRule {
public:
    virtual ~TagParseRule() = default;
    virtual std::string_view TagName() const = 0;
};

class BoldParseRule : public TagParseRule {
public:
    std::string_view TagName() const override { return "b"; }
};

class ItalicParseRule : public TagParseRule {
public:
    std::string_view TagName() const override { return "i"; }
};

class ColorParseRule : public TagParseRule {
public:
    std::string_view TagName() const override { return "color"; }
};

class SizeParseRule : public TagParseRule {
public:
    std::string_view TagName() const override { return "size"; }
};

/// What a tag does to the text that it encloses.
class TextModifier {
public:
    virtual ~TextModifier() = default;

    /// `value` is what follows the tag's "=", trimmed and in lower case. False when it makes no sense.
    virtual bool Apply(std::string_view value, TextStyle& style) const = 0;
};

class BoldModifier : public TextModifier {
public:
    bool Apply(std::string_view value, TextStyle& style) const override;
};

class ItalicModifier : public TextModifier {
public:
    bool Apply(std::string_view value, TextStyle& style) const override;
};

/// Takes #rgb, #rrggbb, #rrggbbaa or a colour's name.
class ColorModifier : public TextModifier {
public:
    bool Apply(std::string_view value, TextStyle& style) const override;
};

class SizeModifier : public TextModifier {
public:
    bool Apply(std::string_view value, TextStyle& style) const override;
};

/// Ties a tag to its effect.
struct ModifierRegister {
    std::shared_ptr<const TagParseRule> rule;
    std::shared_ptr<const TextModifier> modifier;

    bool IsValid() const { return rule && modifier; }

    template <class Rule, class Modifier>
    static std::shared_ptr<const ModifierRegister> Of()
    {
        return std::make_shared<ModifierRegister>(std::make_shared<Rule>(), std::make_shared<Modifier>());
    }
};

using ModifierRegisters = std::vector<std::shared_ptr<const ModifierRegister>>;

/// A set of registers that many text components share.
struct ModifierConfig {
    ModifierRegisters registers;

    /// Bold, italic, colour and size.
    static std::shared_ptr<const ModifierConfig> Standard();
};

using ModifierConfigs = std::vector<std::shared_ptr<const ModifierConfig>>;
