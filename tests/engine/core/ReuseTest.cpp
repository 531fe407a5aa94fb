/*
 * Exercises the ways in which the engine reuses or moves objects instead of building them anew:
 * kept prefab copies, remembered component types and children moved in bulk. Each test builds its
 * own scene through the harness, and only the counter in Counted outlives a test. The small
 * component types form a hierarchy for lookups, while Copy and OtherCopy act as prefab templates.
 * In the recycler tests copies are instantiated, kept and then taken back, with destruction
 * slipped in between to see which ones are passed over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/PrefabRecycler.h"
#include "engine/core/Scene.h"
#include "support/SceneHarness.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::PrefabRecycler;
using engine::Scene;
using engine::Transform;

// Left open for inheritance so that a lookup for Base has to find a Derived as well, not just an
// exact type match.
struct Base : engine::Component {
    int id = 0;
};
struct Derived : Base {};
struct Other final : engine::Component {};
// Tells a newly built copy from a reused one, since Awake runs when a copy is built and not when a
// kept one is handed out. The count is static and carries over between tests, so compare it with
// an earlier reading, never with a fixed number.
struct Counted final : engine::Component {
    void Awake() override { ++built; }
    static inline int built = 0;
};

GameObject& Copy(Scene& s) {
    GameObject& copy = s.CreateObject("copy");
    copy.AddComponent<Counted>();
    return copy;
}

// Sibling order is kept in the result, so comparing it checks both which children are there and
// how they are ordered.
std::vector<std::string> Names(const Transform& parent) {
    std::vector<std::string> names;
    for (const Transform* child : parent.children()) names.push_back(child->gameObject().name());
    return names;
}

TEST(PrefabRecycler, HandsOutKeptCopiesInOrderThenBuildsAndDestroysWhatNobodyTook) {
    testing_support::SceneHarness h;
    Scene& s = h.scene();
    PrefabRecycler recycler;
    std::vector<GameObject*> made;
    for (int i = 0; i < 4; ++i) {
        made.push_back(&s.Instantiate(Copy));
        made.back()->SetName("copy" + std::to_string(i));
    }
    for (GameObject* copy : made) recycler.Keep(*copy);
    s.DestroyImmediate(made[1]);  // gone meanwhile: skipped
    // The destroyed copy still counts, because its entry is dropped only when Take comes across
    // it.
    EXPECT_EQ(recycler.keptCount(), 4u);

    const int builtBefore = Counted::built;
    const auto first = recycler.Take(s, Copy);
    EXPECT_TRUE(first.reused);
    EXPECT_EQ(&first.copy, made[0]);
    // Passes over the entry of made[1] and returns made[2], which uses up two entries at once.
    // That is why the count falls from 4 to 1 after two takes, with only made[3] left.
    const auto second = recycler.Take(s, Copy);
    EXPECT_EQ(&second.copy, made[2]);
    EXPECT_EQ(Counted::built, builtBefore) << "nothing built while kept copies last";
    EXPECT_EQ(recycler.keptCount(), 1u);

    // The handle reads as empty once its object is gone, which a raw pointer could not show.
    Handle<GameObject> left(made[3]);
    recycler.DestroyKept(s);
    EXPECT_FALSE(left) << "destroyed at once, not at the frame's end";
    const auto fresh = recycler.Take(s, Copy);
    EXPECT_FALSE(fresh.reused);
    EXPECT_EQ(Counted::built, builtBefore + 1) << "built through the template, its creation step run";
    EXPECT_EQ(recycler.keptCount(), 0u);
}

// Destroy only marks the object, so it still exists when Take runs. Take must look for the mark as
// well as for objects already gone.
TEST(PrefabRecycler, ACopyMarkedForDestructionIsNotHandedOut) {
    testing_support::SceneHarness h;
    Scene& s = h.scene();
    PrefabRecycler recycler;
    GameObject& doomed = s.Instantiate(Copy);
    recycler.Keep(doomed);
    s.Destroy(&doomed);
    EXPECT_FALSE(recycler.Take(s, Copy).reused);
}

GameObject& OtherCopy(Scene& s) {
    return s.CreateObject("other");
}

TEST(PrefabRecycler, TemplatesAreTheSameWhenTheyAreTheSameFunctionOrFunctionType) {
    const engine::Prefab copy = Copy, again = Copy, other = OtherCopy;
    auto lambda = [](Scene& s) -> GameObject& { return s.CreateObject("l"); };
    // Both prefabs hold copies of one closure, so they share a type and count as the same
    // template. Plain functions such as Copy and OtherCopy share a type too, and there the
    // function itself has to decide.
    const engine::Prefab l1 = lambda, l2 = lambda;
    const engine::Prefab another = [](Scene& s) -> GameObject& { return s.CreateObject("l"); };
    EXPECT_TRUE(PrefabRecycler::SamePrefab(copy, again));
    EXPECT_FALSE(PrefabRecycler::SamePrefab(copy, other));
    EXPECT_TRUE(PrefabRecycler::SamePrefab(l1, l2));
    EXPECT_FALSE(PrefabRecycler::SamePrefab(l1, another)) << "another lambda is another type";
    EXPECT_FALSE(PrefabRecycler::SamePrefab(copy, l1));
    EXPECT_FALSE(PrefabRecycler::SamePrefab(copy, engine::Prefab{}));
}

// Component lookups remember per type whether it is a T; the answers must stay those of dynamic_cast, in
// component order, as components come and go.
TEST(ComponentLookup, FindsDerivedTypesInOrderAsComponentsComeAndGo) {
    testing_support::SceneHarness h;
    GameObject& object = h.scene().CreateObject("o");
    object.AddComponent<Other>();
    auto& derived = object.AddComponent<Derived>();
    auto& base = object.AddComponent<Base>();
    derived.id = 1;
    base.id = 2;
    EXPECT_EQ(object.GetComponent<Base>(), &derived) << "the first that is a Base";
    EXPECT_EQ(object.GetComponent<Derived>(), &derived);
    EXPECT_EQ(object.GetComponents<Base>().size(), 2u);
    EXPECT_EQ(object.GetComponent<engine::Component>(), object.components()[0].get());

    // The Base moves from index 2 to index 1, so any type remembered by position has to shift with
    // it.
    h.scene().DestroyImmediate(&derived);
    EXPECT_EQ(object.GetComponent<Base>(), &base) << "the list shifted down";
    EXPECT_EQ(object.GetComponent<Derived>(), nullptr);
    // Past the first few, whose types the object keeps at hand.
    for (int i = 0; i < 8; ++i) object.AddComponent<Other>();
    auto& last = object.AddComponent<Derived>();
    EXPECT_EQ(object.GetComponents<Derived>(), std::vector<Derived*>{&last});
    EXPECT_EQ(h.scene().FindObjectsOfType<Derived>(), std::vector<Derived*>{&last});
    // Removes the oldest Other, leaving 8 of 9, and moves every later component down one place.
    // The Base must still be found ahead of the Derived added last.
    h.scene().DestroyImmediate(object.components()[0].get());
    EXPECT_EQ(object.GetComponent<Base>(), &base);
    EXPECT_EQ(object.GetComponents<Other>().size(), 8u);
}

TEST(TransformMoves, MovingChildrenKeepsTheirOrderLocalPlacementAndActivity) {
    testing_support::SceneHarness h;
    Scene& s = h.scene();
    GameObject& from = s.CreateObject("from");
    GameObject& to = s.CreateObject("to");
    to.transform().SetPosition({10, 0, 0});
    s.CreateObject("own", &to.transform());
    for (const char* name : {"a", "b", "c", "d"}) {
        GameObject& child = s.CreateObject(name, &from.transform());
        child.transform().SetLocalPosition({1, 2, 3});
    }
    to.SetActive(false);
    const uint32_t before = from.transform().GetChild(0)->changeCount();
    // The predicate picks a, b and d, which are appended behind the existing child in their old
    // order. Only c stays where it was.
    from.transform().MoveChildrenTo(to.transform(),
                                    [](Transform& t) { return t.gameObject().name() != "c"; });
    EXPECT_EQ(Names(from.transform()), std::vector<std::string>{"c"});
    EXPECT_EQ(Names(to.transform()), (std::vector<std::string>{"own", "a", "b", "d"}));
    const Transform& a = *to.transform().GetChild(1);
    EXPECT_EQ(a.parent(), &to.transform());
    EXPECT_EQ(a.localPosition(), glm::vec3(1, 2, 3));
    // The local placement is kept, so the world position shifts with the new parent: 10 + 1 gives
    // x = 11.
    EXPECT_EQ(a.position(), glm::vec3(11, 2, 3));
    EXPECT_NE(a.changeCount(), before) << "listeners hear that it moved";
    EXPECT_FALSE(a.gameObject().activeInHierarchy()) << "under an inactive parent now";
    // Never under itself or below.
    to.transform().MoveChildrenTo(*to.transform().GetChild(1), [](Transform&) { return true; });
    // The target is itself one of the children, and the whole call is refused: the siblings match
    // the predicate too, yet stay where they are.
    EXPECT_EQ(to.transform().childCount(), 4u);
}

}  // namespace
