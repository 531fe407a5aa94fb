/*
 * Builds one small scene tree before each test and checks which components the scene-wide, child
 * and parent searches return, and in what order. Every Marker carries an id, so a result can be
 * compared as a plain list of numbers. Ids 1 to 4 follow depth-first order and 3 sits on an
 * inactive object, so a list without 3 shows the active-only default, and passing true brings it
 * back.
 */
#include <gtest/gtest.h>

#include "support/SceneHarness.h"

namespace {

using engine::Component;
using engine::GameObject;

struct Marker : Component {
    explicit Marker(int id = 0) : id(id) {}
    int id;
};
struct Special : Marker {
    using Marker::Marker;
};

class Lookups : public ::testing::Test {
protected:
    void SetUp() override {
        auto& s = h.scene();
        GameObject& a = s.CreateObject("a");
        a.AddComponent<Marker>(1);
        GameObject& a1 = s.CreateObject("a1", &a.transform());
        a1.AddComponent<Special>(2);
        GameObject& hidden = s.CreateObject("hidden", &a.transform());
        hidden.AddComponent<Marker>(3);
        hidden.SetActive(false);
        GameObject& b = s.CreateObject("b");
        b.SetTag("MainCamera");
        b.AddComponent<Marker>(4);
    }
    static std::vector<int> Ids(const std::vector<Marker*>& found) {
        std::vector<int> ids;
        for (auto* m : found) ids.push_back(m->id);
        return ids;
    }
    testing_support::SceneHarness h;
};

TEST_F(Lookups, SceneSearchIsDepthFirstInOrderAndActiveOnly) {
    EXPECT_EQ(Ids(h.scene().FindObjectsOfType<Marker>()), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(Ids(h.scene().FindObjectsOfType<Marker>(true)), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(h.scene().FindObjectOfType<Special>()->id, 2);
    EXPECT_EQ(h.scene().FindWithTag("MainCamera")->name(), "b");
    // The object exists but is inactive, and Find passes over it.
    EXPECT_EQ(h.scene().Find("hidden"), nullptr);
}

TEST_F(Lookups, ChildrenAndParentSearch) {
    GameObject& a = *h.scene().Find("a");
    EXPECT_EQ(Ids(a.GetComponentsInChildren<Marker>()), (std::vector<int>{1, 2}));
    EXPECT_EQ(Ids(a.GetComponentsInChildren<Marker>(true)), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(a.GetComponentInChildren<Special>()->id, 2);
    GameObject& a1 = *h.scene().Find("a1");
    // The search starts at the object itself: the Special is on a1, not above it.
    EXPECT_EQ(a1.GetComponentInParent<Special>()->id, 2);
    // The parent holds a plain Marker, which does not satisfy a lookup for the derived type.
    EXPECT_EQ(a1.transform().parent()->gameObject().GetComponent<Special>(), nullptr);
}

}  // namespace
