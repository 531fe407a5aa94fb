/*
 * Checks how a group of progress bars gets its colours and which bar carries the leader's mark.
 * BarGroup builds the bars and keeps pointers to the images and nodes the tests read. Colours are
 * in place as soon as the group is built, whereas the leader is looked for on check frames only.
 * The leader tests therefore step up to a check frame, set the bars, step again and compare the
 * marks as a string with one digit per mark.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/UiImage.h"
#include "engine/ui/UiSlider.h"
#include "game/ui/LevelProgressController.h"
#include "game/ui/ProgressColorChanger.h"
#include "game/ui/ProgressFirstPlaceChanger.h"
#include "game/ui/ProgressGroupColorChanger.h"
#include "game/ui/ProgressGroupFirstPlaceHandler.h"
#include "support/SceneHarness.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Scene;

// Differs from both bar colours, so an image that was never recoloured can be recognised.
constexpr Color kBuilt{0.5f, 0.5f, 0.5f, 1.0f};
constexpr Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};
constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

/// A group of bars, each with its fill, two head markers and (for the first `marks`) a leader mark.
struct BarGroup {
    // The default hiddenBar of -1 matches no index, so every bar stays active.
    BarGroup(Scene& s, int bars, int marks, std::vector<Color> colors, int hiddenBar = -1) {
        s.Instantiate([&](Scene& scene) -> GameObject& {
            GameObject& root = scene.CreateObject("Group");
            for (int i = 0; i < bars; ++i) {
                GameObject& bar = scene.CreateObject("Bar", &root.transform());
                auto& slider = bar.AddComponent<engine::UiSlider>();
                auto& controller = bar.AddComponent<LevelProgressController>();
                controller._levelSlider = &slider;
                // The constructor's int parameter hides the member of the same name, hence the
                // this->.
                this->bars.push_back(&controller);
                auto image = [&](const char* name) {
                    auto& i = scene.CreateObject(name, &bar.transform()).AddComponent<engine::UiImage>();
                    i.SetColor(kBuilt);
                    return &i;
                };
                auto& colour = bar.AddComponent<ProgressColorChanger>();
                colour._progressFillImage = image("Fill");
                colour._progressPositionIndicator = image("Head");
                colour._progressPositionSecondaryIndicator = image("Glow");
                fills.push_back(colour._progressFillImage);
                // Holds the secondary indicator, so a check on heads shows that colouring reaches
                // past the fill to the markers.
                heads.push_back(colour._progressPositionSecondaryIndicator);
                // With fewer marks than bars, the last bars have no place changer at all, and
                // crowns and places are shorter than bars.
                if (i < marks) {
                    auto& mark = bar.AddComponent<ProgressFirstPlaceChanger>();
                    mark._firstPlaceIndicator = &scene.CreateObject("Crown", &bar.transform());
                    mark._otherPlaceIndicator = &scene.CreateObject("Place", &bar.transform());
                    crowns.push_back(mark._firstPlaceIndicator);
                    places.push_back(mark._otherPlaceIndicator);
                }
                if (i == hiddenBar) bar.SetActive(false);
            }
            // The colours are assigned after AddComponent returns, and the tests expect coloured
            // bars with no step after construction. The colouring thus has to run once this setup
            // function has finished, not while the component is being added.
            root.AddComponent<ProgressGroupColorChanger>()._colors = std::move(colors);
            leader = &root.AddComponent<ProgressGroupFirstPlaceHandler>();
            return root;
        });
    }
    /// Which marks show their crown, as a string of 0 and 1.
    std::string Crowns() const {
        std::string s;
        for (size_t i = 0; i < crowns.size(); ++i) {
            // Each mark swaps between two nodes, so equal states would mean both or neither
            // showing. Every reading of the marks checks this on the way.
            EXPECT_NE(crowns[i]->activeSelf(), places[i]->activeSelf())
                << "mark " << i << " shows exactly one node";
            s += crowns[i]->activeSelf() ? '1' : '0';
        }
        return s;
    }
    void Set(std::vector<float> values) {
        // Sets the bars without animation, so the next check frame compares exactly these values.
        for (size_t i = 0; i < values.size(); ++i) bars[i]->SetProgress(values[i], false, 0.5f);
    }

    std::vector<LevelProgressController*> bars;
    std::vector<engine::UiImage*> fills, heads;
    std::vector<GameObject*> crowns, places;
    ProgressGroupFirstPlaceHandler* leader = nullptr;
};

/// Steps until the frame about to run is a check frame, so the next step checks.
void StepToCheckFrame(testing_support::SceneHarness& h) {
    while (h.scene().time().frameCount() % ProgressGroupFirstPlaceHandler::kCheckEveryFrames != 0) h.Step();
}

TEST(ProgressGroupColorChanger, ColoursBarsInHierarchyOrderHiddenOnesIncluded) {
    testing_support::SceneHarness h;
    // The middle bar is hidden and the middle colour differs. If hidden bars were skipped, red
    // would go to the third bar instead.
    BarGroup group(h.scene(), 3, 3, {kBlue, kRed, kBlue}, 1);
    EXPECT_EQ(group.fills[0]->color(), kBlue);
    EXPECT_EQ(group.heads[0]->color(), kBlue) << "the markers take the bar's colour too";
    EXPECT_EQ(group.fills[1]->color(), kRed) << "a hidden bar keeps its place in the order";
    EXPECT_EQ(group.fills[2]->color(), kBlue);
}

TEST(ProgressGroupColorChanger, BarsPastTheColoursKeepTheirOwn) {
    testing_support::SceneHarness h;
    // One colour for three bars: the first turns red, and the other two keep the grey they were
    // built with rather than starting the list again.
    BarGroup group(h.scene(), 3, 3, {kRed});
    EXPECT_EQ(group.fills[0]->color(), kRed);
    EXPECT_EQ(group.fills[1]->color(), kBuilt);
    EXPECT_EQ(group.heads[2]->color(), kBuilt);
}

TEST(ProgressGroupFirstPlaceHandler, TheMarkFollowsTheLongerBarOnCheckFramesOnly) {
    testing_support::SceneHarness h;
    BarGroup group(h.scene(), 2, 2, {});
    // Read before the first check, when both marks show their other-place node.
    EXPECT_EQ(group.Crowns(), "00") << "no leader at the start";
    StepToCheckFrame(h);
    group.Set({0.2f, 0.6f});
    h.Step();
    EXPECT_EQ(group.Crowns(), "01");
    group.Set({0.7f, 0.6f});
    // Starts at 1 because the step that gave 01 was itself a check. That leaves kCheckEveryFrames
    // - 1 quiet frames, and the step after the loop is the next check.
    for (uint64_t i = 1; i < ProgressGroupFirstPlaceHandler::kCheckEveryFrames; ++i) {
        h.Step();
        EXPECT_EQ(group.Crowns(), "01") << "frames between checks change nothing";
    }
    h.Step();
    EXPECT_EQ(group.Crowns(), "10");
    EXPECT_EQ(group.leader->CurrentFirstPlaceIndex(), 0);
    // Neither bar is past the threshold now, so there is no new leader, and the last one keeps its
    // mark.
    group.Set({0.0f, 0.0f});
    h.Step(10);
    EXPECT_EQ(group.Crowns(), "10") << "the mark never goes back to no leader";
}

struct LeadCase {
    const char* name;
    std::vector<float> values;
    const char* crowns;
};
void PrintTo(const LeadCase& c, std::ostream* os) {
    *os << c.name;
}

class LeadThreshold : public ::testing::TestWithParam<LeadCase> {};

// A later bar must be strictly longer to take the lead: with 0.3, 0.6 and 0.6 the second bar wins
// and the marks read 010.
TEST_P(LeadThreshold, TheLeaderMustBePastTheThresholdAndTiesGoToTheEarlierBar) {
    testing_support::SceneHarness h;
    BarGroup group(h.scene(), 3, 3, {});
    StepToCheckFrame(h);
    group.Set(GetParam().values);
    h.Step();
    EXPECT_EQ(group.Crowns(), GetParam().crowns);
}

// The first two cases sit on either side of the limit: 0.05 is not enough to lead, 0.0501 is.
INSTANTIATE_TEST_SUITE_P(ProgressGroupFirstPlaceHandler, LeadThreshold,
                         ::testing::Values(LeadCase{"AtTheThresholdNobodyLeads", {0.05f, 0.0f, 0.05f}, "000"},
                                           LeadCase{"JustPastItTheBarLeads", {0.0f, 0.0f, 0.0501f}, "001"},
                                           LeadCase{"TwoEqualBarsTheEarlierLeads", {0.3f, 0.6f, 0.6f}, "010"},
                                           LeadCase{"AllEqualTheFirstLeads", {0.5f, 0.5f, 0.5f}, "100"}),
                         [](const ::testing::TestParamInfo<LeadCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(ProgressGroupFirstPlaceHandler, ABarWithoutAMarkLeadsWithNoMarkShown) {
    testing_support::SceneHarness h;
    BarGroup group(h.scene(), 3, 2, {});
    StepToCheckFrame(h);
    group.Set({0.5f, 0.2f, 0.0f});
    // Starting on a check frame, a full interval of steps holds exactly one check and ends just
    // before the next. Each Set below is therefore judged once.
    h.Step(ProgressGroupFirstPlaceHandler::kCheckEveryFrames);
    ASSERT_EQ(group.Crowns(), "10");
    // The third bar now leads but has no mark. The string still has two digits, since it covers
    // marks and not bars.
    group.Set({0.5f, 0.2f, 0.9f});
    h.Step(ProgressGroupFirstPlaceHandler::kCheckEveryFrames);
    EXPECT_EQ(group.Crowns(), "00") << "the old leader loses its mark; the new one has none to show";
    EXPECT_EQ(group.leader->CurrentFirstPlaceIndex(), 2);
    // The lead returns to a bar with a mark, which shows that passing through an unmarked leader
    // doesn't block later changes.
    group.Set({0.5f, 0.95f, 0.9f});
    h.Step(ProgressGroupFirstPlaceHandler::kCheckEveryFrames);
    EXPECT_EQ(group.Crowns(), "01");
}

}  // namespace
