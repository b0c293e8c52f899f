#pragma once

#include "scenes/ui/Buttons.h"

class PopupController;

/// From either side of the safe area to a popup's card. Every card is that much narrower than the safe area, so that
/// popups that open over each other cover each other.
constexpr float DialogSideMargin = 1.5f * Theme::Margin;

struct DialogHeader {
    /// A picture at the left; Icon("", 108) for one that the popup sets.
    Element icon;
    Element title;
    Color color = Theme::Primary;
};

/// A heading with a picture by its path under art/ and a translated title.
DialogHeader Heading(std::string icon, std::string titleKey, Color color = Theme::Primary);

/// The whole of a popup, which starts closed: it dims and blocks what lies behind it, and shows `body`, a column,
/// on a card under a heading and a button named "Close". The card is as tall as its content; a Scrolling() part gives
/// way on short screens.
Element Dialog(PopupController& popup, DialogHeader header, Element body);

/// The card of such a popup alone.
Element DialogCard(DialogHeader header, Element closeButton, Element body);

/// A popup with no heading and no close button, which has a shape of its own.
Element BareDialog(PopupController& popup, Element window);
