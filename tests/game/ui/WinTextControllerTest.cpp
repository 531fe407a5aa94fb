/*
 * Checks the text that pops up on a win: its sorting order, its hiding and showing, the pulse of
 * its scale and the random choice from its list. The pulse is measured with the clock at half
 * speed, so that real and game seconds can be told apart.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/render/TextLabel.h"
#include "game/ui/WinTextController.h"
#include "support/SceneHarness.h"

namespace {

TEST(WinTextController, PopsInARandomTextFromItsListOnGameTime) {
    testing_support::SceneHarness h(0.02f);
    engine::GameObject* object = nullptr;
    WinTextController* controller = nullptr;
    h.scene().Instantiate([&](engine::Scene& scene) -> engine::GameObject& {
        object = &scene.CreateObject("Win Text");
        controller = &object->AddComponent<WinTextController>();
        controller->_winText = &object->AddComponent<engine::TextLabel>();
        controller->_orderInLayer = 7;
        controller->_winTexts = {"Great!", "Awesome!", "Wow!"};
        return *object;
    });
    EXPECT_EQ(controller->_winText->sortingOrder(), 7);
    controller->HideText();
    EXPECT_FALSE(controller->_winText->enabled());

    h.scene().time().SetTimeScale(0.5f);
    controller->ShowText();
    EXPECT_TRUE(controller->_winText->enabled());
    h.Run(1.0f);  // half a second of game time: the top of the pulse
    EXPECT_NEAR(object->transform().localScale().x, WinTextController::kPulseScale, 0.02f);
    // Two seconds of running are now one second of game time, and the scale is back at 1.
    h.Run(1.0f);
    EXPECT_NEAR(object->transform().localScale().x, 1.0f, 0.02f);

    std::set<std::string> seen;
    // With even, independent picks, the chance that 40 draws miss one of three texts is about 3 *
    // (2/3)^40, less than one in a million.
    for (int i = 0; i < 40; ++i) {
        controller->ShowText();
        seen.insert(controller->_winText->text());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Great!", "Awesome!", "Wow!"}));
}

}  // namespace
