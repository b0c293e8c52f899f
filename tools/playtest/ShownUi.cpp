#include "playtest/ShownUi.h"

#include "engine/text/TextGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/events/ShownButtons.h"

std::vector<ShownUi::Button> ShownUi::ListButtons()
{
    std::vector<Button> buttons;
    for (const auto& [button, tapRect, reachable] : ListShownButtons())
        buttons.push_back({button->GetObject().GetPath(), tapRect, button->IsInteractable(), reachable});
    return buttons;
}

std::vector<ShownUi::Text> ShownUi::ListTexts()
{
    std::vector<Text> texts;
    for (const Ref<Graphic>& graphic : ListShownGraphics()) {
        auto* text = dynamic_cast<TextGraphic*>(graphic.Get());
        if (text && !text->GetText().empty())
            texts.push_back({text->GetObject().GetPath(), text->GetRectTransform().GetScreenRect(), text->GetText(),
                text->Overflows(), text->CountMissingGlyphs()});
    }
    return texts;
}
