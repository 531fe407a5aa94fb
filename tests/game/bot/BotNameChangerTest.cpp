/*
 * Drives a bot name changer and a group of progress bars through a real scene and reads back what
 * the labels and bars show. The first fixture wires a level manager, two labels and the changer
 * onto one node, then raises level events by hand, so no level has to load. Its tests compare the
 * name before and after an event to see which events change it and whether a name can follow
 * itself. The second fixture puts three bars under a parent and checks which of them a bot index
 * reaches. Build must run before a test reads labels or raises events.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSlider.h"
#include "game/bot/BotNameChanger.h"
#include "game/bot/BotProgressGroupValueSetter.h"
#include "game/flow/LevelCompleteDetector.h"
#include "game/flow/LevelManager.h"
#include "game/ui/LevelProgressController.h"
#include "support/SceneHarness.h"
#include "support/TempStore.h"

namespace {

using engine::GameObject;
using engine::Scene;

/// A level manager with nothing to load: its events are raised by the test.
class BotNameChangerTest : public ::testing::Test {
protected:
    // Wires everything inside the Instantiate callback, because the names and labels have to be in
    // place when the changer picks its first name. The tests read that name straight after this
    // call. The fixed seed makes the picks repeatable.
    void Build(std::vector<std::string> names, const std::string& labelText = "Bot") {
        engine::Random::Seed(7);
        h.scene().Instantiate([&](Scene& s) -> GameObject& {
            GameObject& root = s.CreateObject("Game");
            auto& detector = root.AddComponent<LevelCompleteDetector>();
            levels = &root.AddComponent<LevelManager>();
            levels->_levelCompleteDetector = &detector;
            for (int i = 0; i < 2; ++i) {
                labels.push_back(&s.CreateObject("Name", &root.transform()).AddComponent<engine::UiLabel>());
                // The starting text lets a test tell a label that was never written from one that
                // was given a name.
                labels.back()->SetText(labelText);
            }
            changer = &root.AddComponent<BotNameChanger>();
            changer->_names = std::move(names);
            changer->_textAreas = labels;
            return root;
        });
    }
    /// The name every label shows; fails when they disagree.
    std::string Shown() const {
        // Reads the first label, so it needs Build to have filled the list. A mismatch is recorded
        // without stopping the test.
        for (const engine::UiLabel* label : labels) EXPECT_EQ(label->text(), labels.front()->text());
        return labels.front()->text();
    }
    void NextLevel(int index) { levels->NextLevelLoadedEvent.Raise(index); }

    // Declared ahead of the harness, so it is set up first and torn down last, outliving the
    // scene.
    testing_support::TempStore store;
    testing_support::SceneHarness h;
    LevelManager* levels = nullptr;
    BotNameChanger* changer = nullptr;
    std::vector<engine::UiLabel*> labels;
};

TEST_F(BotNameChangerTest, TwoNamesAlternateFromTheFirstPick) {
    Build({"Pip", "Noodle"});
    std::string previous = Shown();
    EXPECT_TRUE(previous == "Pip" || previous == "Noodle") << "a name is shown at creation: " << previous;
    for (int level = 1; level <= 10; ++level) {
        NextLevel(level);
        const std::string now = Shown();
        // With two names, differing from the previous one leaves one choice, so ten passes in a
        // row prove strict alternation, such as Pip, Noodle, Pip.
        EXPECT_NE(now, previous) << "level " << level;
        previous = now;
    }
}

TEST_F(BotNameChangerTest, ManyNamesNeverRepeatInARowAndAnyOtherMayFollow) {
    Build({"Pip", "Noodle", "Biscuit"});
    std::map<std::string, std::map<std::string, int>> followers;
    std::string previous = Shown();
    // Three names give six ordered pairs, so 600 changes bring about 100 of each when the pick is
    // even. The bound of 60 below leaves room for chance but catches a lopsided pick.
    for (int level = 1; level <= 600; ++level) {
        NextLevel(level);
        const std::string now = Shown();
        ASSERT_NE(now, previous) << "level " << level;
        ++followers[previous][now];
        previous = now;
    }
    for (const auto& [name, next] : followers) {
        // A name that was never shown has no entry of its own, but it would still fail here, since
        // the other names would then have one follower instead of two.
        EXPECT_EQ(next.size(), 2u) << "both other names follow " << name;
        for (const auto& [follower, count] : next) EXPECT_GT(count, 60) << follower << " after " << name;
    }
}

TEST_F(BotNameChangerTest, OnlyNextLevelLoadsChangeTheName) {
    Build({"Pip", "Noodle", "Biscuit"});
    const std::string first = Shown();
    // A new pick would have to differ from the current name, so an unchanged label proves that
    // neither event caused one.
    levels->LevelLoadedEvent.Raise(0);
    levels->LevelRestartEvent.Raise(0);
    EXPECT_EQ(Shown(), first) << "restarts and replays keep the name";
}

TEST_F(BotNameChangerTest, ASingleNameShowsEveryLevelWithoutHanging) {
    // The rule against repeating a name cannot be met with one name. Drawing again until the name
    // differs would loop forever here.
    Build({"Pip"});
    EXPECT_EQ(Shown(), "Pip");
    for (int level = 1; level <= 3; ++level) {
        NextLevel(level);
        EXPECT_EQ(Shown(), "Pip");
    }
}

TEST_F(BotNameChangerTest, NoNamesLeaveTheLabelsAsTheyAre) {
    Build({}, "Rival");
    NextLevel(1);
    EXPECT_EQ(Shown(), "Rival");
    EXPECT_EQ(changer->GetRandomName(), "");
}

/// Three bars under one node: the player's first, then two bots'.
class BotProgressGroupTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.scene().Instantiate([this](Scene& s) -> GameObject& {
            GameObject& group = s.CreateObject("Bars");
            for (int i = 0; i < 3; ++i) {
                GameObject& bar = s.CreateObject("Bar", &group.transform());
                auto& controller = bar.AddComponent<LevelProgressController>();
                controller._levelSlider = &bar.AddComponent<engine::UiSlider>();
                bars.push_back(&controller);
                // The last bar is inactive before the setter is added, so a search limited to
                // active children would lose it.
                if (i == 2) bar.SetActive(false);  // a hidden panel's bar counts too
            }
            setter = &group.AddComponent<BotProgressGroupValueSetter>();
            return group;
        });
    }
    testing_support::SceneHarness h;
    std::vector<LevelProgressController*> bars;
    BotProgressGroupValueSetter* setter = nullptr;
};

TEST_F(BotProgressGroupTest, BotBarsAreAllButTheFirstAndOutsideIndicesAreSkipped) {
    // The order matters as well as the content: bot index i drives bars[i + 1].
    ASSERT_EQ(setter->BotProgressControllers(), (std::vector<LevelProgressController*>{bars[1], bars[2]}));
    setter->SetProgress(0, 0.4f);
    setter->SetProgress(1, 0.7f);
    // Two bots leave 0 and 1 as the valid indices. The values 2 and -1 lie just outside on either
    // side and must neither crash nor touch a bar, which is why 0.9 shows up nowhere below.
    setter->SetProgress(2, 0.9f);
    setter->SetProgress(-1, 0.9f);
    EXPECT_FLOAT_EQ(bars[0]->GetProgress(), 0.0f) << "the player's bar is not a bot's";
    EXPECT_FLOAT_EQ(bars[1]->GetProgress(), 0.4f);
    EXPECT_FLOAT_EQ(bars[2]->GetProgress(), 0.7f);
    setter->Reset();
    EXPECT_FLOAT_EQ(bars[1]->GetProgress(), 0.0f);
    EXPECT_FLOAT_EQ(bars[2]->GetProgress(), 0.0f);
}

}  // namespace
