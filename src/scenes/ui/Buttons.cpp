/*
 * Assembles buttons and their labels from smaller elements. ActionButton and RoundButton go
 * through ChunkyButton, which supplies the lip, the face and the ButtonLook that moves them, while
 * Tappable wraps its content in the flat look.
 */
#include "scenes/ui/Buttons.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/RoundedBox.h"
#include "scenes/ui/ButtonLook.h"

using Theme::Step;

Element ChunkyButton(Color color, const Element& container, float corner)
{
    // The view runs this once its ButtonLook exists, so the arguments are captured by value. The
    // container is copied again inside, which leaves the captured one intact.
    const auto layout = [color, corner, container](ButtonLook& look) {
        look.color = color;
        return Stack(Element("Lip").Fill(color, corner).Stretch({.top = ButtonLook::Lip}).Into(look.lip),
            Element(container).Named("Face").Fill(color, corner).Into(look.face))
            .Padding({.bottom = ButtonLook::Lip})
            .Add<Button>([&look](Button& button) { button.targetGraphic = look.face; });
    };
    return View<ButtonLook>("Button", layout);
}

Element ActionButton(Color color, Elements content)
{
    return ChunkyButton(color, Row(std::move(content)).Padding(2 * Step, Step).Spacing(1.5f * Step))
        .MinHeight(Theme::ButtonHeight);
}

Element VideoMark()
{
    return Row(Glyph("play-fill", 48, Theme::Video)).Fill(White, 1.25f * Step).Size(72, 54);
}

Element ButtonText(std::string key)
{
    return Text(Theme::Strong, std::move(key)).Tint(White);
}

Element ButtonText()
{
    return Text(Theme::Strong).Tint(White);
}

Element RoundButton(const std::string& glyph, Color color, float size)
{
    // Only the height gains the lip's 12 units, so the face stays square and its full rounding
    // makes a circle: size 96 gives 96 by 108, with a glyph of 48.
    return ChunkyButton(color, Row(Glyph(glyph, size / 2)), FullyRound).Size(size, size + ButtonLook::Lip);
}

Element CloseButton()
{
    return RoundButton("x-lg", Theme::Falling, 90).Named("Close");
}

Element Tappable(const Element& content)
{
    return View<FlatButtonLook>("Button", [content](FlatButtonLook& look) {
        return Stack(Element(content).Add<CanvasGroup>().Into(look.content)).Add<Button>();
    });
}
