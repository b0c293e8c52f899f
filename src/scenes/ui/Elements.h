#pragma once

// The pieces that layouts are made of: containers, texts, pictures and bars. Buttons.h and Dialog.h have the rest.

#include "scenes/ui/Element.h"
#include "scenes/ui/Theme.h"

using Elements = std::vector<Element>;

/// As large as a corner can be: a pill, or a disc.
constexpr float FullyRound = 10000;

template <std::same_as<Element>... Parts>
Elements ListOf(Parts... parts)
{
    Elements list;
    (list.push_back(std::move(parts)), ...);
    return list;
}

/// Side by side, centred, a step apart.
Element Row(Elements children);
/// From the top down, as wide as the column, two steps apart.
Element Column(Elements children);
/// On top of each other.
Element Stack(Elements children);
Element Grid(int columns, Elements children);
/// A plain rectangle, for children that are pinned.
Element Group(Elements children);

template <std::same_as<Element>... Parts>
Element Row(Parts... children)
{
    return Row(ListOf(std::move(children)...));
}

template <std::same_as<Element>... Parts>
Element Column(Parts... children)
{
    return Column(ListOf(std::move(children)...));
}

template <std::same_as<Element>... Parts>
Element Stack(Parts... children)
{
    return Stack(ListOf(std::move(children)...));
}

template <std::same_as<Element>... Parts>
Element Group(Parts... children)
{
    return Group(ListOf(std::move(children)...));
}

/// Takes a row's spare width.
Element Spacer();
/// A thin level line.
Element Divider();
/// Lets a column that is too tall scroll.
Element Scrolling(Element content);
/// Covers the part of its parent, a whole screen, that the device leaves free.
Element InSafeArea(Element container);

// These dress a row, column or stack.
/// White and rounded, with a soft shadow.
Element Card(Element container);
/// A pale field inside a card.
Element Well(Element container);
/// A light pill, on which green and red read.
Element Pill(Element container);

/// A translated text that follows the language.
Element Text(Theme::TextRole role, std::string key);
/// A text that its screen presents.
Element Text(Theme::TextRole role);
/// One line that is not translated: an amount, a time, a company's name.
Element Number(Theme::TextRole role, std::string text = {});

/// A square picture, by its path under art/. A screen sets the sprite of one without a path.
Element Icon(std::string path, float size);
Element Picture(std::string path, float width, float height);
/// One of the plain glyphs under art/icons/.
Element Glyph(const std::string& name, float size, Color color = White);
/// Slowly turning rays, to pin behind a reward.
Element Rays(float size, Color color = Theme::Gold);
constexpr float SkylineHeight = 600;
/// The town under the logo and the adverts, as tall as SkylineHeight and as wide as its parent: the drawing in the
/// middle, as wide as a phone, and its suburbs repeated out to both edges.
Element Skyline();

/// An icon beside a number, such as Amount("currency/gold", Number(Theme::Strong).Into(goldText)).
Element Amount(std::string icon, Element number, float iconSize = 60);
/// An amount on a pill.
Element Price(std::string icon, Element number);

/// A track with a SlicedFilledImage in it, which Into() finds. It is a stack, so a Child() lies over it.
Element ProgressBar(Color color, float height = 36);
