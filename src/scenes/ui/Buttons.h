#pragma once

#include "engine/ui/Button.h"
#include "scenes/ui/Elements.h"

/// A button whose face is `container`, a row, column or stack. It sinks when pressed and greys when disabled.
Element ChunkyButton(Color color, const Element& container, float corner = Theme::Corner);

/// The usual button, with its content in a row.
Element ActionButton(Color color, Elements content);

template <std::same_as<Element>... Parts>
Element PrimaryButton(Parts... content)
{
    return ActionButton(Theme::Primary, ListOf(std::move(content)...));
}

template <std::same_as<Element>... Parts>
Element BuyButton(Parts... content)
{
    return ActionButton(Theme::Rising, ListOf(std::move(content)...));
}

template <std::same_as<Element>... Parts>
Element DangerButton(Parts... content)
{
    return ActionButton(Theme::Falling, ListOf(std::move(content)...));
}

/// The sign of a rewarded video.
Element VideoMark();

/// Shows that sign before its content.
template <std::same_as<Element>... Parts>
Element VideoButton(Parts... content)
{
    return ActionButton(Theme::Video, ListOf(VideoMark(), std::move(content)...)).Named("Video");
}

/// A button's translated label.
Element ButtonText(std::string key);
/// A button's label that its screen presents.
Element ButtonText();

/// A round button with one of the glyphs under art/icons/.
Element RoundButton(const std::string& glyph, Color color = Theme::Primary, float size = 96);
Element CloseButton();

/// Makes anything a button, which shrinks a little when pressed.
Element Tappable(const Element& content);
