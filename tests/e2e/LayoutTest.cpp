#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/scene/CameraTuning.h"
#include "app/scene/GameScene.h"
#include "app/scene/Tuning.h"
#include "e2e/GameSceneFixture.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"

namespace {

using testing_support::GameSceneTest;
using testing_support::SceneHarness;
using testing_support::TempStore;

struct Shape {
    const char* name;
    int width, height;
};
void PrintTo(const Shape& s, std::ostream* os) {
    *os << s.name;
}

/// A screen rectangle, pixels from the bottom left.
struct Rect {
    glm::vec2 min{1e9f}, max{-1e9f};
    void Add(glm::vec2 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    bool Overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    bool Inside(int width, int height) const {
        return min.x >= 0 && min.y >= 0 && max.x <= static_cast<float>(width) &&
               max.y <= static_cast<float>(height);
    }
};
std::ostream& operator<<(std::ostream& os, const Rect& r) {
    return os << "(" << r.min.x << ", " << r.min.y << ")-(" << r.max.x << ", " << r.max.y << ")";
}

/// Everything drawn under a node, as the camera projects it: every mesh's box, corner by corner,
/// above the ground (what dips into it, a landing's flash or a squashed figure, the ground hides).
Rect Projected(const engine::Camera& camera, engine::GameObject& root) {
    Rect rect;
    for (engine::MeshRenderer* renderer : root.GetComponentsInChildren<engine::MeshRenderer>()) {
        if (!renderer->gameObject().activeInHierarchy() || !renderer->enabled() || !renderer->mesh())
            continue;
        const engine::Bounds& box = renderer->mesh()->bounds();
        const glm::mat4& world = renderer->transform().localToWorldMatrix();
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 local =
                box.center +
                box.extents * glm::vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
            glm::vec3 point(world * glm::vec4(local, 1.0f));
            point.y = std::max(point.y, 0.0f);
            rect.Add(glm::vec2(camera.WorldToScreenPoint(point)));
        }
    }
    return rect;
}

Rect OnScreen(const engine::RectTransform& ui) {
    const engine::UiScreenRect r = ui.screenRect();
    Rect rect;
    rect.Add(r.center - r.halfSize);
    rect.Add(r.center + r.halfSize);
    return rect;
}

/// The overlay's pieces that the arena must stay clear of, whichever are up.
const char* const kInterface[] = {"Title",        "Play",         "Tutorial",  "Upgrades",     "Level",
                                  "Progress Bar", "Player Score", "Bot Score", "Coin Counter", "Haptics",
                                  "Restart",      "Pause",        "Sound",     "Music"};
/// What the camera must show whole: the wall, the basket, both characters with their balls.
const char* const kArena[] = {"Wall", "Basket", "Player Rig", "Bot Rig"};

class Layout : public testing::TestWithParam<Shape> {
protected:
    /// Every framed piece on screen and clear of every piece of the overlay that is up.
    static void ExpectClear(engine::Scene& scene, const Shape& shape,
                            const std::vector<std::pair<std::string, Rect>>& extra) {
        scene.System<engine::UiSystem>().Refresh();
        const engine::Camera& camera = *engine::Camera::Main(scene);
        std::vector<std::pair<std::string, Rect>> framed = extra;
        for (const char* name : kArena) {
            // The bot's rig is switched off on levels without a bot, and then not found.
            engine::GameObject* object = scene.Find(name);
            if (!object || !object->activeInHierarchy()) continue;
            const Rect rect = Projected(camera, *object);
            ASSERT_LT(rect.min.x, rect.max.x) << name << " shows nothing";
            framed.emplace_back(name, rect);
        }
        int overlays = 0;
        for (engine::RectTransform* piece : scene.FindObjectsOfType<engine::RectTransform>()) {
            const std::string& name = piece->gameObject().name();
            if (std::find(std::begin(kInterface), std::end(kInterface), name) == std::end(kInterface))
                continue;
            ++overlays;
            const Rect ui = OnScreen(*piece);
            for (const auto& [what, rect] : framed)
                EXPECT_FALSE(rect.Overlaps(ui)) << what << " " << rect << " under " << name << " " << ui;
        }
        EXPECT_GE(overlays, 5) << "the overlay was found";
        for (const auto& [what, rect] : framed)
            EXPECT_TRUE(rect.Inside(shape.width, shape.height)) << what << " " << rect;
    }
};

TEST_P(Layout, EveryLevelStaysInViewAndClearOfTheOverlayInTheMenuAndInPlay) {
    const Shape shape = GetParam();
    const LevelManifest manifest = LevelManifest::Load(WALLOP_SOURCE_DIR "/assets/levels/levels.json");
    ASSERT_FALSE(manifest.levels.empty());
    for (const LevelEntry& level : manifest.levels) {
        SCOPED_TRACE("level index " + std::to_string(level.place));
        TempStore store;
        SceneHarness h{1.0f / 60.0f};
        h.scene().screen() = {shape.width, shape.height};
        engine::Random::Seed(1);
        BuildGameScene(h.scene(), manifest);
        LevelManager::Instance()->SetCurrentLevelIndex(level.place);
        h.Step(2);
        ASSERT_FALSE(GameManager::Instance()->IsGameStarted());
        ExpectClear(h.scene(), shape, {});

        // Play: the camera glides in; then the whole reach of the arena, where balls fly and
        // characters land, stays in view below the HUD.
        const glm::vec2 middle(shape.width * 0.5f, shape.height * 0.5f);
        h.PointerDown(middle);
        h.Step();
        h.PointerUp(middle);
        h.Run(2.0f);
        ASSERT_TRUE(GameManager::Instance()->IsGameStarted());
        const engine::Camera& camera = *engine::Camera::Main(h.scene());
        Rect reach;
        for (float x : {-cameratuning::kReachHalfWidth, cameratuning::kReachHalfWidth})
            for (float y : {0.0f, cameratuning::kReachTop})
                reach.Add(glm::vec2(camera.WorldToScreenPoint({x, y, 0.0f})));
        ExpectClear(h.scene(), shape, {{"the arena's reach", reach}});
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, Layout,
                         testing::Values(Shape{"Phone9x21", 720, 1680}, Shape{"Phone9x19_5", 720, 1560},
                                         Shape{"Phone9x16", 540, 960}, Shape{"Tablet3x4", 768, 1024},
                                         Shape{"Desktop16x9", 1280, 720}),
                         [](const testing::TestParamInfo<Shape>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
