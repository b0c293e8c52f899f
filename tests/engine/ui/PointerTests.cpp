/*
 * Sends taps, drags, wheel turns and keys through the simulated display and checks which buttons
 * report a click and how lists scroll. Buttons made by AddButton append their name to one shared
 * list, which TapAt hands over and empties. A test that looks at the list directly must allow for
 * clicks left there by earlier input.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/ShownButtons.h"

#include <fmt/format.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class MaskWithHole : public Graphic {
public:
    Rect hole;
    // Refuses points inside the hole, so a tap there goes on to whatever lies behind.
    bool IsRaycastLocationValid(Vec2 screenPoint) const override { return !hole.Contains(screenPoint); }
};

class ClickRelay : public Component, public PointerClickHandler, public SubmitHandler {
public:
    int submits = 0;

    void OnPointerClick(const PointerEventData& event) override
    {
        // The first hit is the relay's own surface, so the second is the object right behind it;
        // there has to be one.
        EventSystem::SendClick(*EventSystem::RaycastAll(event.position).at(1), event);
    }
    bool PassesClicksOn() const override { return true; }
    void OnSubmit() override { ++submits; }
};

class PointerTest : public UiTest {
protected:
    Button& AddButton(GameObject& parent, Rect place, const std::string& name)
    {
        auto& button = Box(parent, place, name).Add<Button>();
        button.onClick.Add(*this, [this, name] { clicks.push_back(name); });
        return button;
    }

    /// The names of the buttons that were clicked.
    std::string TapAt(Vec2 point)
    {
        Tap(point);
        // Emptying the list keeps one tap's result out of the next. Two clicks from one tap would
        // show as "over+under".
        return fmt::to_string(fmt::join(std::exchange(clicks, {}), "+"));
    }

    void Send(DeviceEvent::Type type, Vec2 point, float wheel = 0)
    {
        platform.GetDisplay().Send({type, point.x, point.y, wheel});
        // A step after each event gives the press and the release a frame of their own.
        Step();
    }

    /// From y = 1000 to 1500, over content 3000 high with a button across its first 400.
    ScrollView& AddList()
    {
        auto& list = Box(*canvas, {0, 1000, 1000, 500}).Add<ScrollView>();
        GameObject& content = list.GetObject().AddChild("Content");
        list.SetContent(RectOf(content));
        RectOf(content).SetSize(Axis::Vertical, 3000);
        // Places count from the content's lower edge, so 2600 to 3000 is its top.
        AddButton(content, {0, 2600, 1000, 400}, "row");
        return list;
    }

    std::vector<std::string> clicks;
};

TEST_F(PointerTest, ATapGoesToTheTopmostObjectAndBubblesUp)
{
    Button& under = AddButton(*canvas, {0, 0, 600, 600}, "under");
    Box(under.GetObject(), {500, 0, 300, 100}).Add<Graphic>();
    Button& over = AddButton(*canvas, {200, 200, 200, 200}, "over");
    EXPECT_EQ(TapAt({300, 300}), "over");
    // This point is outside the button's own rectangle but on its child, from which the click
    // bubbles up.
    EXPECT_EQ(TapAt({750, 50}), "under");
    over.SetInteractable(false);
    // A disabled button still stops the tap; it doesn't let it through to the one beneath.
    EXPECT_EQ(TapAt({300, 300}), "");
    over.GetTransform().SetLocalScale(Vec3(0));
    EXPECT_EQ(TapAt({300, 300}), "under");

    AddButton(Canvas::Create(Root(), "Below", -1).GetObject(), {0, 0, 1000, 1000}, "below");
    EXPECT_EQ(TapAt({100, 100}), "under");
    canvas->Add<CanvasGroup>().blocksRaycasts = false;
    // The lower canvas gets a tap only when nothing on the upper one takes it.
    EXPECT_EQ(TapAt({100, 100}), "below");
}

TEST_F(PointerTest, ASmallButtonTakesTapsAroundItButNotFromItsNeighbour)
{
    AddButton(*canvas, {0, 0, 1000, 1000}, "card");
    AddButton(*canvas, {200, 480, 270, 40}, "long");
    AddButton(*canvas, {480, 480, 40, 40}, "small");
    // The tap is 40 beyond the small button on both axes and still wins over the card behind it;
    // 46 is too far.
    EXPECT_EQ(TapAt({560, 560}), "small");
    EXPECT_EQ(TapAt({566, 500}), "card");
    // Within reach of the small button, but directly on the long one, which keeps it.
    EXPECT_EQ(TapAt({460, 500}), "long");
}

TEST_F(PointerTest, FiltersAndRelaysDecideWhatIsReachable)
{
    AddButton(*canvas, {0, 0, 200, 200}, "exposed");
    AddButton(*canvas, {400, 0, 200, 200}, "covered");
    AddButton(*canvas, {2000, 0, 200, 200}, "offScreen");
    AddButton(*canvas, {800, 0, 200, 200}, "faded").GetObject().Add<CanvasGroup>().alpha = 0;
    GameObject& surface = Box(*canvas, {0, 0, 1080, 2000});
    surface.Add<Graphic>().color = Transparent;
    auto& relay = surface.Add<ClickRelay>();
    Box(*canvas, {0, 0, 1080, 2000}).Add<MaskWithHole>().hole = {0, 0, 200, 200};

    const std::vector<ShownButton> shown = ListShownButtons();
    // The button beyond the screen and the one with alpha 0 don't count as shown.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(shown[0].reachable);
    EXPECT_FALSE(shown[1].reachable);
    EXPECT_EQ(TapAt(shown[1].tapRect.Center()), "");
    // The tap passes through the mask's hole to the relay, which lies over the button and sends
    // the click on to it.
    EXPECT_EQ(TapAt(shown[0].tapRect.Center()), "exposed");
    PressKey(Key::Enter);
    EXPECT_EQ(relay.submits, 1);
}

TEST_F(PointerTest, APressThatDoesNotEndOnItsButtonIsNoClickAndNeverSticks)
{
    using enum DeviceEvent::Type;
    Button& button = AddButton(*canvas, {0, 0, 200, 200}, "button");
    std::vector<ButtonState> states;
    button.stateChanged.Add(*this, [&](ButtonState state) { states.push_back(state); });
    Drag({100, 100}, {500, 100});
    // Leaving the button returns it to normal; the check at the end shows that no click came of
    // it.
    EXPECT_THAT(states, ElementsAre(ButtonState::Pressed, ButtonState::Normal));

    Send(TouchDown, {100, 100});
    button.GetObject().SetActive(false);
    Send(TouchUp, {100, 100});
    button.GetObject().SetActive(true);
    EXPECT_EQ(button.GetState(), ButtonState::Normal);

    Send(TouchDown, {100, 100});
    button.GetObject().DestroyImmediately();
    AddButton(*canvas, {0, 0, 200, 200}, "replacement");
    // The press began on a destroyed button, so its replacement in the same place must not receive
    // a click.
    Send(TouchUp, {100, 100});
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(PointerTest, AHandlerThatThrowsIsLoggedAndTheNextTapWorks)
{
    AddButton(*canvas, {0, 0, 200, 200}, "faulty").onClick.Add(*this, [] { throw std::runtime_error("fault"); });
    // The recording handler was added first, so the name appears although the second handler
    // throws.
    EXPECT_EQ(TapAt({100, 100}), "faulty");
    EXPECT_EQ(TapAt({100, 100}), "faulty");
    EXPECT_EQ(TakeLog(LogLevel::Exception).size(), 2u);
}

TEST_F(PointerTest, ADragFromAButtonScrollsTheListWhichGlidesOnAndClipsTaps)
{
    ScrollView& list = AddList();
    // A finger that moves by 15 still makes a tap and doesn't scroll; the drag of 270 below does
    // the opposite.
    Drag({500, 1200}, {500, 1215});
    EXPECT_THAT(std::exchange(clicks, {}), ElementsAre("row"));
    EXPECT_EQ(list.GetOffset(), 0);

    Drag({500, 1200}, {500, 1470});
    EXPECT_THAT(clicks, IsEmpty());
    const float released = list.GetOffset();
    EXPECT_NEAR(released, 270, 40);
    Wait(5);
    EXPECT_GT(list.GetOffset(), released + 150);

    list.ScrollTo(300);
    EXPECT_EQ(TapAt({500, 1550}), "");
    // The row rises by 300 to 1400 through 1800, but the list ends at 1500, so only 100 of it can
    // be tapped.
    EXPECT_THAT(ListShownButtons().at(0).tapRect, IsRect(0, 1400, 1000, 100));
}

TEST_F(PointerTest, AListSpringsBackFromItsEndsAndFollowsTheWheel)
{
    ScrollView& list = AddList();
    int changes = 0;
    list.onValueChanged.Add(*this, [&] { ++changes; });
    Drag({500, 1050}, {500, 50});
    // The list resists being pulled past its start: a drag of 1000 moves it by less than 500.
    EXPECT_LT(list.GetOffset(), -100);
    EXPECT_GT(list.GetOffset(), -500);
    Wait(1);
    EXPECT_EQ(list.GetOffset(), 0);

    changes = 0;
    Send(DeviceEvent::Type::Wheel, {500, 1050}, -100);
    Wait(1);
    // The wheel stops at the end, 3000 - 500, without overshooting, and reports the change once.
    EXPECT_EQ(list.GetOffset(), 2500);
    EXPECT_EQ(changes, 1);

    list.content->SetSize(Axis::Vertical, 800);
    Wait(1);
    // Shorter content pulls the offset back to the new end, 800 - 500.
    EXPECT_EQ(list.GetOffset(), 300);
}

} // namespace
