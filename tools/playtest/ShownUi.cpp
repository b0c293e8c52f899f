/*
 * Takes snapshots of the buttons, texts and graphics on screen by copying paths, rectangles and
 * states out of the engine's objects. The copies don't follow later frames, so callers list again
 * to see a change.
 */
#include "playtest/ShownUi.h"

#include "engine/text/TextGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/events/ShownButtons.h"
#include "playtest/GameRun.h"

std::vector<ShownUi::Button> ShownUi::ListButtons(std::string_view name)
{
    std::vector<Button> buttons;
    for (const auto& [button, tapRect, reachable] : ListShownButtons(name))
        buttons.push_back({button->GetObject().GetPath(), tapRect, button->IsInteractable(), reachable});
    return buttons;
}

std::vector<ShownUi::Text> ShownUi::ListTexts()
{
    std::vector<Text> texts;
    for (const Ref<Graphic>& graphic : ListShownGraphics()) {
        auto* text = dynamic_cast<TextGraphic*>(graphic.Get());
        // Graphics of other kinds give a null pointer here, and texts with nothing to show are
        // left out.
        if (text && !text->GetText().empty())
            texts.push_back({text->GetObject().GetPath(), text->GetRectTransform().GetScreenRect(), text->GetText(),
                text->Overflows(), text->CountMissingGlyphs()});
    }
    return texts;
}

std::optional<Rect> ShownUi::FindGraphic(std::string_view pattern)
{
    for (const Ref<Graphic>& graphic : ListShownGraphics()) {
        // A matching pattern must end with the object's own name, so this cheap test spares
        // building most paths. MatchesPath still decides, as "BigBuy" also ends with "Buy".
        if (pattern.ends_with(graphic->GetObject().GetName()) && MatchesPath(pattern, graphic->GetObject().GetPath()))
            return graphic->GetRectTransform().GetScreenRect();
    }
    return std::nullopt;
}
