/*
 * Checks the life of scene objects: when components wake, start and are destroyed, how scenes
 * replace each other, how routines wait and end, how a throwing update is logged, and how
 * transforms combine. Probe components write each callback into a shared list, which the tests
 * empty with Take and compare in order. Steps matter, because starting, destroying and changing
 * scenes take effect in a later Step and not in the call that asks for them.
 */
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using Calls = std::vector<std::string>;

class Probe : public Component {
public:
    // Keeps a reference to the list, which must therefore outlive the probe.
    explicit Probe(Calls& calls) : calls(calls) {}

    Ref<Probe> friendly;

    // Counts once as soon as it starts and then once a second, without end; only its owner can
    // stop it.
    Routine Count(int& steps)
    {
        for (;;) {
            ++steps;
            co_await Seconds{1};
        }
    }

    // Nests routines two ways: it waits for one that finishes after a minute of real time, then
    // hands over to one that never does.
    Routine CountLater(int& steps)
    {
        co_await Pause();
        co_await Count(steps);
    }

private:
    Routine Pause() { co_await RealSeconds{60}; }

    // A "+" at the end means that the friend was still alive, or already wired, at the time of the
    // call.
    void Note(const std::string& call) { calls.push_back(GetObject().GetName() + "." + call + (friendly ? "+" : "")); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

    Calls& calls;
};

struct Faulty : Component {
    int updates = 0;

    void Update() override
    {
        ++updates;
        // Going through an empty reference throws. The count above has been raised by then, so it
        // shows that the update ran.
        Ref<Faulty>()->updates = 0;
    }
};

// A base of its own, listed ahead of EngineTest, so that the list is built first and destroyed
// last. Probes that go down with the engine still write to it.
struct CallLog {
    Calls calls;
};

class SceneTest : protected CallLog, public EngineTest {
protected:
    Calls Take() { return std::exchange(calls, {}); }

    void RegisterPair(const std::string& scene)
    {
        World::Current().RegisterScene(scene, [this, scene](GameObject& root) {
            Probe& first = root.AddChild(scene + "1").Add<Probe>(calls);
            Probe& second = root.AddChild(scene + "2").Add<Probe>(calls);
            // Wired only once both probes exist. A "+" on the very first Awake therefore proves
            // that waking waits until the whole scene is built.
            first.friendly = second;
            second.friendly = first;
        });
    }
};

} // namespace

TEST_F(SceneTest, ComponentWakesWhenFirstActiveAndIsToldOfDestructionOnlyIfItWoke)
{
    GameObject& parent = Root().AddChild("Parent");
    parent.SetActive(false);
    const Ref<Probe> a = parent.AddChild("a").Add<Probe>(calls);
    GameObject& never = parent.AddChild("never");
    never.SetActive(false);
    never.Add<Probe>(calls);
    Step();
    EXPECT_THAT(Take(), IsEmpty());

    parent.SetActive(true);
    // Waking happens inside SetActive itself, while Start waits for the next Step. The child that
    // is inactive in its own right stays silent.
    EXPECT_THAT(Take(), ElementsAre("a.Awake", "a.Enable"));
    Step();
    parent.Destroy();
    // Destroy only marks the object; it is freed in the next Step.
    EXPECT_TRUE(a);
    Step();
    EXPECT_THAT(Take(), ElementsAre("a.Start", "a.Disable", "a.Destroy"));
    EXPECT_FALSE(a);
}

TEST_F(SceneTest, SceneChangeTellsAllBeforeFreeingAndWiresBeforeWaking)
{
    RegisterPair("a");
    RegisterPair("b");
    World::Current().LoadScene("a");
    Step();
    const Ref<Probe> survivor = Root().AddChild("kept").Add<Probe>(calls);
    survivor->GetObject().KeepAcrossScenes();
    Step();
    // Drops the calls made so far, so that the next list holds the scene change alone.
    Take();

    World::Current().LoadScene("b");
    Step();
    // The second probe still sees its friend after the first was told of its destruction, so
    // nothing is freed until all have been told. The kept probe does not appear, as it is neither
    // disabled nor enabled again.
    EXPECT_THAT(Take(),
        ElementsAre("a1.Disable+", "a1.Destroy+", "a2.Disable+", "a2.Destroy+", "b1.Awake+", "b1.Enable+", "b2.Awake+",
            "b2.Enable+"));
    EXPECT_TRUE(survivor);
    EXPECT_THROW(World::Current().LoadScene("c"), std::invalid_argument);
}

TEST_F(SceneTest, ClosingPausesQuitsAndTearsDown)
{
    Root().AddChild("a").Add<Probe>(calls);
    Take();
    Close();
    EXPECT_THAT(Take(), ElementsAre("a.Pause", "a.Quit", "a.Disable", "a.Destroy"));
}

TEST_F(SceneTest, RoutinesKeepTimeAndEndWithDeactivation)
{
    Probe& probe = Root().AddChild("a").Add<Probe>(calls);
    int steps = 0;
    const RoutineHandle routine = probe.StartRoutine(probe.CountLater(steps));
    // A minute away satisfies the wait in real time, and the first count follows at once. Two more
    // seconds then bring two more.
    Away(60);
    EXPECT_EQ(steps, 1);
    Wait(2);
    EXPECT_EQ(steps, 3);

    // Deactivation ends the routine for good: activating again does not resume it, and its handle
    // turns empty.
    probe.GetObject().SetActive(false);
    probe.GetObject().SetActive(true);
    Wait(2);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(routine);
}

TEST_F(SceneTest, ExceptionIsLoggedWithTypeAndStackAndTheFrameGoesOn)
{
    Root().Add<Faulty>();
    const Faulty& second = Root().Add<Faulty>();
    Step();
    // The second component is updated although the first one threw in the same frame.
    EXPECT_EQ(second.updates, 1);
    EXPECT_THAT(log.at(0).stack, HasSubstr("World::"));
    EXPECT_THAT(TakeLog(LogLevel::Exception), testing::Each(HasSubstr("MissingReferenceException")));
}

TEST_F(SceneTest, TransformsComposeAndInvert)
{
    Transform& parent = Root().AddChild("Parent").GetTransform();
    // The point one unit ahead is scaled to 2. Dipping 30 degrees takes 2 * sin 30 = 1 off its
    // height and leaves 2 * cos 30 = 1.732, which the turn of 90 degrees lays along x.
    parent.SetLocalPosition({1, 2, 3});
    parent.SetLocalRotation(Euler({30, 90, 0}));
    parent.SetLocalScale(Vec3(2));
    // Facing +x and looking down.
    EXPECT_LT(glm::distance(parent.TransformPoint({0, 0, 1}), Vec3(1 + 1.73205f, 1, 3)), 1e-4);
    EXPECT_LT(glm::distance(EulerAngles(Euler({30, -70, 15})), Vec3(30, -70, 15)), 1e-3);

    Transform& child = parent.GetObject().AddChild("Child").GetTransform();
    // A position in the world, so it has to pass through the inverse of the parent's scale,
    // rotation and offset. The matrix's last column holds the result.
    child.SetPosition({5, 6, 7});
    EXPECT_LT(glm::distance(Vec3(child.GetWorldMatrix()[3]), Vec3(5, 6, 7)), 1e-4);
}
