#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "support/EngineTest.h"
#include "tutorial/mask/PointerSide.h"
#include "tutorial/mask/TutorialMask.h"

namespace {

/// A window with a button to press in its middle, and the tutorial's mask over it, with a pointer of the game's size.
class PointerTest : public EngineTest {
protected:
    PointerTest()
    {
        GameObject& canvas = Canvas::Create(Root(), "Canvas").GetObject();
        window = canvas.AddChild("Window");
        RectTransform::Of(*window)->Stretch();
        target = AddButton("Target", {0, 0});
        mask = canvas.AddChild("Mask").Add<TutorialMask>();
        mask->GetRectTransform().Stretch();
        mask->_target = RectTransform::Of(mask->GetObject().AddChild("Hole"));
        GameObject& holder = mask->_target->GetObject().AddChild("Pointer");
        PointerSide& side = holder.Add<PointerSide>();
        side.size = 128;
        side.margin = 16;
        side.dip = 28;
        side.travel = TutorialMask::ArrowTravel;
        RectTransform::Of(holder)->Pin({0.5f, 1}, {}, {1, 1});
        mask->_arrowPointer = holder.AddChild("Arrow");
        RectTransform::Of(*mask->_arrowPointer)->Pin({0.5f, 0}, {0, -28}, Vec2(128));
        mask->Init();
    }

    /// A button of the window, its centre that far from the window's.
    Button& AddButton(const std::string& name, Vec2 fromMiddle)
    {
        GameObject& object = window->AddChild(name);
        object.Add<Image>();
        RectTransform::Of(object)->Pin(Vec2(0.5f), fromMiddle, ButtonSize);
        return object.Add<Button>();
    }

    Vec2 PointerMiddle()
    {
        mask->Play(target->GetRectTransform(), true);
        // It looks around again twice a second.
        Wait(1);
        return mask->GetPointerRect().value().Center();
    }

    static constexpr Vec2 ButtonSize{170, 220};
    /// From one button's centre to the next one's, with the theme's step between them.
    static constexpr Vec2 Pitch = ButtonSize + 12.0f;

    Ref<GameObject> window;
    Ref<Button> target;
    Ref<TutorialMask> mask;
};

TEST_F(PointerTest, StandsBesideItsButtonWhereThereIsRoom)
{
    EXPECT_FALSE(target->GetRectTransform().GetScreenRect().Contains(PointerMiddle()));
}

TEST_F(PointerTest, NeverRestsOnAnotherButtonThatCouldBePressed)
{
    for (const Vec2 neighbour : {Vec2(-Pitch.x, 0), Vec2(Pitch.x, 0), Vec2(0, Pitch.y), Vec2(0, -Pitch.y)})
        AddButton("Neighbour", neighbour);
    const Vec2 middle = PointerMiddle();
    EXPECT_TRUE(target->GetRectTransform().GetScreenRect().Contains(middle));

    // One that cannot be pressed invites no tap, so the pointer may lie over it rather than over its own button.
    for (Button* button : window->GetAllInChildren<Button>()) {
        if (button->GetObject().GetName() == "Neighbour")
            button->SetInteractable(false);
    }
    EXPECT_FALSE(target->GetRectTransform().GetScreenRect().Contains(PointerMiddle()));
}

} // namespace
