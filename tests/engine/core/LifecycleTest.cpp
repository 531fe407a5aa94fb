/*
 * Checks when a scene calls its components and when it destroys them. Recorder components append
 * their label and callback name to one shared list, and a test compares that list with the
 * expected order after building objects or stepping frames. Because the list is global, it has to
 * be cleared before a test relies on it: the fixture does so in SetUp, and the tests outside the
 * fixture that use it do so themselves. Handles show whether an object still exists without
 * touching it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/SceneHarness.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Scene;

// Global so that entries outlive the components that wrote them, including the OnDestroy ones.
std::vector<std::string> g_calls;

/// Records every callback it receives, prefixed with its label.
struct Recorder : Component {
    explicit Recorder(std::string label = "r") : label(std::move(label)) {}
    void Awake() override { g_calls.push_back(label + ".Awake"); }
    void OnEnable() override { g_calls.push_back(label + ".OnEnable"); }
    void Start() override { g_calls.push_back(label + ".Start"); }
    void FixedUpdate() override { g_calls.push_back(label + ".FixedUpdate"); }
    void Update() override { g_calls.push_back(label + ".Update"); }
    void LateUpdate() override { g_calls.push_back(label + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(label + ".OnDestroy"); }
    std::string label;
};

struct Idle : Component {};
// Overrides a single callback, so it should join the LateUpdate pass and no other.
struct OnlyLate : Component {
    void LateUpdate() override {}
};

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    // Steps of 0.02 s match one fixed step a frame at normal speed, which keeps FixedUpdate in the
    // expected lists exactly once.
    testing_support::SceneHarness h{0.02f};
};

TEST_F(Lifecycle, OneFrameRunsCallbacksInOrder) {
    h.scene().CreateObject("a").AddComponent<Recorder>("a");
    // Awake and OnEnable run inside AddComponent, while Start waits for the first frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    g_calls.clear();
    h.Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, TemplateBuildDefersCreationStepsUntilFieldsAreSet) {
    std::string seenLabel;
    struct ReadsField : Component {
        explicit ReadsField(std::string* out) : out(out) {}
        // Copies the field at the moment Awake runs. If that came before the template's
        // assignment, the test would see "default".
        void Awake() override { *out = configured; }
        std::string* out;
        std::string configured = "default";
    };
    h.scene().Instantiate([&](Scene& s) -> GameObject& {
        GameObject& root = s.CreateObject("root");
        root.AddComponent<Recorder>("first");
        GameObject& child = s.CreateObject("child", &root.transform());
        // The field is set after AddComponent has returned, so this works because Instantiate
        // holds back Awake until the template is done.
        child.AddComponent<ReadsField>(&seenLabel).configured = "set by the template";
        child.AddComponent<Recorder>("second");
        EXPECT_TRUE(g_calls.empty()) << "no creation step may run while the template builds";
        return root;
    });
    EXPECT_EQ(seenLabel, "set by the template");
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"first.Awake", "first.OnEnable", "second.Awake", "second.OnEnable"}));
}

TEST_F(Lifecycle, InactiveObjectAwakesOnFirstActivationOnly) {
    GameObject& parent = h.scene().CreateObject("parent");
    // Switched off before the child exists, so the child is never active in the hierarchy when its
    // component is added.
    parent.SetActive(false);
    GameObject& child = h.scene().CreateObject("child", &parent.transform());
    child.AddComponent<Recorder>("c");
    EXPECT_TRUE(g_calls.empty());
    EXPECT_FALSE(child.activeInHierarchy());

    parent.SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    g_calls.clear();
    parent.SetActive(false);
    parent.SetActive(true);
    // The second activation brings no Awake: that step belongs to the first one alone.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));
}

TEST_F(Lifecycle, DisabledComponentAwakesButSkipsUpdatesAndStartWaits) {
    GameObject& o = h.scene().CreateObject("o");
    // AddComponent on its own would run OnEnable before SetEnabled(false) could be called. Inside
    // Instantiate the component is already disabled when its creation steps run.
    h.scene().Instantiate([&](Scene&) -> GameObject& {
        o.AddComponent<Recorder>("d").SetEnabled(false);
        return o;
    });
    EXPECT_EQ(g_calls, (std::vector<std::string>{"d.Awake"}));
    g_calls.clear();
    h.Step(2);
    EXPECT_TRUE(g_calls.empty());
    // Enabling runs OnEnable at once; the Start that was held back comes in the next frame, ahead
    // of the updates.
    o.GetComponent<Recorder>()->SetEnabled(true);
    h.Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"d.OnEnable", "d.Start", "d.FixedUpdate", "d.Update",
                                                 "d.LateUpdate"}));
}

TEST_F(Lifecycle, OnlyOverridingComponentsJoinFramePasses) {
    for (int i = 0; i < 100; ++i) h.scene().CreateObject("idle").AddComponent<Idle>();
    h.scene().CreateObject("late").AddComponent<OnlyLate>();
    h.Step();
    // The 100 idle components override no callback, so they add nothing to the passes and cost no
    // calls in a frame.
    EXPECT_EQ(h.scene().PassSize(engine::FramePass::Update), 0u);
    EXPECT_EQ(h.scene().PassSize(engine::FramePass::FixedUpdate), 0u);
    EXPECT_EQ(h.scene().PassSize(engine::FramePass::LateUpdate), 1u);
}

TEST_F(Lifecycle, FixedUpdateFollowsGameTimeUnderTimeScale) {
    struct CountFixed : Component {
        void FixedUpdate() override { ++count; }
        int count = 0;
    };
    auto& counter = h.scene().CreateObject("f").AddComponent<CountFixed>();
    h.scene().time().SetTimeScale(0.2f);
    h.Step(50);  // 1 s real = 0.2 s game = 10 fixed steps
    // Each frame adds 0.004 s of game time, so a fixed step comes once in five frames.
    EXPECT_EQ(counter.count, 10);
    EXPECT_NEAR(h.scene().time().time(), 0.2f, 1e-5f);
}

TEST_F(Lifecycle, FrameStepIsCappedButUnscaledIsNot) {
    // A 2 s hitch is cut to a third of a second of game time, while the unscaled clock reports the
    // full length.
    h.scene().Tick(2.0f);
    EXPECT_FLOAT_EQ(h.scene().time().deltaTime(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(h.scene().time().unscaledDeltaTime(), 2.0f);
}

TEST_F(Lifecycle, ExceptionInCallbackIsLoggedAndFrameGoesOn) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    h.scene().CreateObject("Bad Object").AddComponent<Thrower>();
    // Created after the thrower, so its callbacks show that the frame went on past the exception.
    h.scene().CreateObject("b").AddComponent<Recorder>("b");
    g_calls.clear();
    h.Step();
    EXPECT_EQ(h.log().Count("Exception in Thrower.Update on 'Bad Object': boom"), 1u);
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "b.LateUpdate"), g_calls.end());
}

TEST_F(Lifecycle, DestroyIsDeferredToFrameEndAndTakesChildren) {
    struct DestroysInUpdate : Component {
        void Update() override {
            // The target is a raw pointer and is not cleared after the request, so this component
            // is run for one frame only.
            if (target) scene().Destroy(target);
        }
        GameObject* target = nullptr;
    };
    GameObject& parent = h.scene().CreateObject("parent");
    parent.AddComponent<Recorder>("p");
    GameObject& child = h.scene().CreateObject("child", &parent.transform());
    child.AddComponent<Recorder>("c");
    // Handles turn false when their object is gone, so they can be tested where the references
    // above can no longer be used.
    engine::Handle<GameObject> parentHandle(&parent), childHandle(&child);
    engine::Handle<Recorder> childRecorder(child.GetComponent<Recorder>());
    h.scene().CreateObject("killer").AddComponent<DestroysInUpdate>().target = &parent;
    h.Step();  // Start + first frame; destruction requested in Update
    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(childRecorder);
    // It still got this frame's LateUpdate, then disable and destroy.
    const std::vector<std::string> tail(g_calls.end() - 6, g_calls.end());
    // OnDisable reaches the whole tree before the first OnDestroy, and the parent comes before the
    // child in both.
    EXPECT_EQ(tail, (std::vector<std::string>{"p.LateUpdate", "c.LateUpdate", "p.OnDisable", "c.OnDisable",
                                              "p.OnDestroy", "c.OnDestroy"}));
    // The killer is the one root left.
    EXPECT_TRUE(h.scene().roots().size() == 1);
}

TEST_F(Lifecycle, DestroyImmediateAndComponentDestroy) {
    GameObject& o = h.scene().CreateObject("o");
    auto& a = o.AddComponent<Recorder>("a");
    auto& b = o.AddComponent<Recorder>("b");
    engine::Handle<Recorder> ha(&a);
    h.scene().Destroy(&a);
    // Destroy only files a request: the component lives until the end of the next frame, and its
    // sibling b stays.
    EXPECT_TRUE(ha);
    h.Step();
    EXPECT_FALSE(ha);
    EXPECT_EQ(o.GetComponent<Recorder>(), &b);
    h.scene().DestroyImmediate(&o);
    // No step is needed here, as DestroyImmediate removes the object before it returns.
    EXPECT_TRUE(h.scene().roots().empty());
}

TEST_F(Lifecycle, ComponentMadeDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        void Update() override {
            if (!done) scene().CreateObject("spawned").AddComponent<Recorder>("s");
            done = true;
        }
        bool done = false;
    };
    h.scene().CreateObject("spawner").AddComponent<Spawner>();
    h.Step();
    // The exact list also shows that the new component gets no Start, Update or LateUpdate in the
    // frame that made it.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
    g_calls.clear();
    h.Step();
    EXPECT_EQ(g_calls.front(), "s.Start");
}

}  // namespace

namespace {

TEST(TimedDestroy, FollowsGameTimeUnderTimeScale) {
    testing_support::SceneHarness h(0.02f);
    engine::GameObject& brick = h.scene().CreateObject("brick");
    engine::Handle<engine::GameObject> handle(&brick);
    h.scene().time().SetTimeScale(0.2f);
    h.scene().Destroy(&brick, 1.0f);
    // 4.9 s at 0.2 is 0.98 s of game time, just short of the delay; the next 0.2 s bring it to
    // 1.02.
    h.Run(4.9f);
    EXPECT_TRUE(handle);
    h.Run(0.2f);
    EXPECT_FALSE(handle) << "1 s of game time at 0.2 is 5 s of real time";
}

TEST(DestroyImmediate, AnOnDestroyThatTakesDownAnotherTreeLeavesItsOwnWholeToo) {
    testing_support::SceneHarness h;
    g_calls.clear();
    struct TakesDown : Recorder {
        using Recorder::Recorder;
        // Logs itself first and then destroys the other tree, so the second destruction runs
        // nested inside the first.
        void OnDestroy() override {
            Recorder::OnDestroy();
            scene().DestroyImmediate(other);
        }
        GameObject* other = nullptr;
    };
    // Builds a root and one child named after it with a 1 added. Only the child gets a Recorder
    // here, since the two roots need different components.
    auto tree = [&](const std::string& name) -> GameObject& {
        GameObject& root = h.scene().CreateObject(name);
        h.scene().CreateObject(name + "1", &root.transform()).AddComponent<Recorder>(name + "1");
        return root;
    };
    GameObject& b = tree("b");
    b.AddComponent<Recorder>("b");
    GameObject& a = tree("a");
    a.AddComponent<TakesDown>("a").other = &b;
    const std::vector<engine::Handle<GameObject>> all = {&a, &a.transform().GetChild(0)->gameObject(), &b,
                                                         &b.transform().GetChild(0)->gameObject()};
    h.Step();
    g_calls.clear();
    h.scene().DestroyImmediate(&a);
    // Keeps the OnDestroy entries alone, so the test does not pin down how the OnDisable calls of
    // the two trees interleave.
    std::erase_if(g_calls, [](const std::string& call) { return !call.ends_with(".OnDestroy"); });
    // The nested tree b goes completely before a1, yet a1 still gets its call once the outer
    // destruction resumes.
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"a.OnDestroy", "b.OnDestroy", "b1.OnDestroy", "a1.OnDestroy"}));
    for (const auto& handle : all) EXPECT_FALSE(handle);
}

TEST(TimedDestroy, ObjectsDueTogetherGoInTheOrderTheyWereAskedFor) {
    testing_support::SceneHarness h(0.02f);
    g_calls.clear();
    std::vector<std::string> expected;
    for (int i = 0; i < 9; ++i) {
        // Sooner and later ones between them, so the queue's own arrangement is no help.
        h.scene().Destroy(&h.scene().CreateObject("sooner"), 0.1f * static_cast<float>(i % 3));
        const std::string label = "b" + std::to_string(i);
        GameObject& brick = h.scene().CreateObject(label);
        brick.AddComponent<Recorder>(label);
        // The requests are made before time moves, so the nine bricks fall due at the same moment
        // and their order rests on the order of asking.
        h.scene().Destroy(&brick, 1.0f);
        h.scene().Destroy(&h.scene().CreateObject("later"), 2.0f + static_cast<float>(i));
        expected.push_back(label + ".OnDestroy");
    }
    // 1.1 s takes in the bricks at 1 s but not the later objects, the first of which is due at 2
    // s. Neither those nor the sooner ones carry a Recorder, so they leave no entries.
    h.Run(1.1f);
    std::erase_if(g_calls, [](const std::string& call) { return !call.ends_with(".OnDestroy"); });
    EXPECT_EQ(g_calls, expected);
}

}  // namespace
