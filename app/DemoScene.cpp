/*
 * Fills a scene with sample objects that exercise the renderer: camera, light, solid shapes, a
 * brick wall, a sprite, a 3D label, a glass ball and particles, with the HUD added last.
 * BuildDemoScene places the camera, the light and the basic shapes itself and leaves the rest to
 * AddWall, AddEffects and BuildDemoHud. Positions are written out as numbers that depend on one
 * another, so changing a brick pitch or a texture size means changing the numbers derived from it.
 */
#include "app/DemoScene.h"

#include <array>
#include <cmath>
#include <string_view>

#include "engine/core/Scene.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

// The wall's picture, top row first: one brick per letter.
constexpr std::array<std::string_view, 8> kHeart = {
    "..RR..RR..", ".RRRRRRRR.", "RRRWRRRRRR", "RRWRRRRRRR",
    ".RRRRRRRR.", "..RRRRRR..", "...RRRR...", "....RR....",
};

// Turns slowly, so a windowed run shows the light moving over the faces.
class Spinner final : public Component {
public:
    explicit Spinner(Vector3 degreesPerSecond) : speed_(degreesPerSecond) {}
    // Multiplying by the frame time keeps the turning speed the same at different frame rates.
    void Update() override { transform().Rotate(speed_ * time().deltaTime()); }

private:
    Vector3 speed_;
};

// Returns the object so that the caller can still rotate it or add components.
GameObject& Shape(Scene& scene, const char* name, std::shared_ptr<const Mesh> mesh, Color color, Vector3 position,
                  Vector3 scale = Vector3(1.0f)) {
    GameObject& object = scene.CreateObject(name);
    object.transform().SetPosition(position);
    object.transform().SetLocalScale(scale);
    object.AddComponent<MeshRenderer>(std::move(mesh), Material::Lit(color)).SetCastShadows(true);
    return object;
}

void AddWall(Scene& scene) {
    GameObject& wall = scene.CreateObject("Wall");
    // Centres the picture on x = 0: ten columns at a pitch of 0.44 span 9 × 0.44 = 3.96 between
    // the outer brick centres, and half of that is 1.98.
    wall.transform().SetPosition({-1.98f, 0.22f, 2.5f});
    // A dark backing, so the joints between bricks read as mortar.
    GameObject& backing = scene.CreateObject("Mortar", &wall.transform());
    // The middle of the brick grid: 1.98 across, and 7 × 0.44 / 2 = 1.54 up.
    backing.transform().SetLocalPosition({1.98f, 1.54f, 0.12f});
    // The size is the span of the brick centres plus one brick: 3.96 + 0.42 = 4.38 wide and 3.08 +
    // 0.42 = 3.5 high. With this depth the front face lies at z = 0.04, behind the brick fronts at
    // -0.21, so the joints look recessed.
    backing.transform().SetLocalScale({4.38f, 3.5f, 0.16f});
    backing.AddComponent<MeshRenderer>(Primitives::Cube(), Material::Lit({0.3f, 0.24f, 0.24f, 1.0f}));
    const auto brickMaterial = Material::Lit({0.96f, 0.9f, 0.78f, 1.0f});  // shared by the plain bricks
    // Bricks are 0.42 wide, so this pitch leaves gaps of 0.02.
    constexpr float kPitch = 0.44f;
    for (size_t row = 0; row < kHeart.size(); ++row)
        for (size_t column = 0; column < kHeart[row].size(); ++column) {
            GameObject& brick = scene.CreateObject("Brick", &wall.transform());
            // Row 0 is the top of the picture while y grows upwards, so the rows are flipped: row
            // 0 gets 7 × 0.44 = 3.08 and row 7 gets 0.
            const float y = static_cast<float>(kHeart.size() - 1 - row) * kPitch;
            brick.transform().SetLocalPosition({static_cast<float>(column) * kPitch, y, 0.0f});
            brick.transform().SetLocalScale(Vector3(0.42f));
            auto& renderer = brick.AddComponent<MeshRenderer>(Primitives::Cube(), brickMaterial);
            const char cell = kHeart[row][column];
            // Coloured bricks get their own material instance, as a level picture's bricks do.
            if (cell == 'R') renderer.material().SetColor({0.9f, 0.2f, 0.27f, 1.0f});
            if (cell == 'W') renderer.material().SetColor({1.0f, 0.75f, 0.8f, 1.0f});
        }
}

// Tests a point in texture pixels, with the tail at y = 0 and the tip at y = 64. The half width of
// the head shrinks from 16 at y = 42 to 8 at y = 53 and 0 at the tip.
bool InArrow(float x, float y) {
    const float cx = x - 16.0f;
    const bool shaft = y < 42.0f && std::abs(cx) < 5.0f;
    const bool head = y >= 42.0f && std::abs(cx) < (64.0f - y) * 16.0f / 22.0f;
    return shaft || head;
}

std::shared_ptr<Texture> ArrowTexture() {
    // 32 x 64: a 10-pixel shaft below a 22-pixel head, white for tinting; 4 x 4 samples a pixel
    // give it soft edges.
    auto texture = std::make_shared<Texture>(32, 64, Color::Clear());
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 32; ++x) {
            // Counts the hits among 16 sample points, at offsets 0.125, 0.375, 0.625 and 0.875 in
            // both directions. The share becomes the alpha, so 8 hits give 0.5.
            int covered = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    covered += InArrow(static_cast<float>(x) + (sx + 0.5f) / 4.0f, static_cast<float>(y) + (sy + 0.5f) / 4.0f);
            texture->SetPixel(x, y, {1.0f, 1.0f, 1.0f, static_cast<float>(covered) / 16.0f});
        }
    return texture;
}

// Declared ahead because AddEffects hands this function to Instantiate before its definition.
GameObject& Confetti(Scene& scene);

void AddEffects(Scene& scene) {
    GameObject& label = scene.CreateObject("Title");
    label.transform().SetPosition({0.0f, 4.35f, 2.5f});
    auto& text = label.AddComponent<TextLabel>("WALLOP!");
    text.SetFontSize(0.95f);
    text.SetColor({1.0f, 0.86f, 0.2f, 1.0f});
    text.SetOutline({0.25f, 0.1f, 0.05f, 1.0f}, 0.08f);

    GameObject& arrow = scene.CreateObject("Aim arrow");
    arrow.transform().SetPosition({-0.45f, 1.0f, -1.9f});
    arrow.transform().SetRotation(Rotation::Euler(0.0f, 0.0f, -35.0f));
    // The border of 22 is the height of the head in ArrowTexture, and the two must change
    // together. At 64 pixels a unit the head takes about 0.34 of the 1.7 units set below, and the
    // shaft absorbs the stretch. The pivot {0.5, 0} puts the tail at the object's position, so the
    // arrow turns about its tail.
    Sprite sprite{ArrowTexture(), {0.0f, 0.0f, 0.0f, 22.0f}, {0.5f, 0.0f}, 64.0f};
    auto& arrowRenderer = arrow.AddComponent<SpriteRenderer>(sprite, SpriteDrawMode::Sliced);
    arrowRenderer.SetSize({0.5f, 1.7f});  // stretched: the head keeps its shape
    arrowRenderer.SetColor({1.0f, 1.0f, 1.0f, 0.92f});

    GameObject& glass = scene.CreateObject("Glass ball");
    glass.transform().SetPosition({1.35f, 1.05f, -2.6f});
    glass.transform().SetLocalScale(Vector3(0.7f));
    glass.AddComponent<MeshRenderer>(Primitives::Sphere(), Material::Transparent({0.35f, 0.85f, 1.0f, 0.45f}))
        .SetCastShadows(true);

    scene.Instantiate(Confetti);
}

// A template, so the settings are in place before the system wakes up and starts playing.
GameObject& Confetti(Scene& scene) {
    GameObject& confetti = scene.CreateObject("Confetti");
    confetti.transform().SetPosition({0.9f, 3.3f, 0.2f});
    auto& s = confetti.AddComponent<ParticleSystem>().settings;
    // Shorter than the longest lifetime of 1.6, so the last pieces of one burst can still be in
    // the air when the loop starts the next.
    s.duration = 1.4f;
    s.looping = true;
    s.playOnAwake = true;
    s.simulationSpace = ParticleSystem::Space::World;
    s.bursts = {{0.0f, 70}};
    s.shape = ParticleSystem::Shape::Sphere;
    s.radius = 0.2f;
    s.startSpeed = {2.0f, 4.0f};
    s.startLifetime = {1.2f, 1.6f};
    s.startSize = {0.08f, 0.14f};
    s.startRotation = {0.0f, 360.0f};
    s.angularVelocity = {-360.0f, 360.0f};
    s.startColor = {1.0f, 0.35f, 0.6f, 1.0f};
    s.startColorAlternative = {0.3f, 0.9f, 1.0f, 1.0f};
    s.gravityModifier = 0.5f;
    s.drag = 0.8f;
    // Stops are fractions of a particle's life: full colour up to 0.75, then a fade to
    // transparent. A piece that lives 1.2 seconds starts to fade at 0.9.
    s.colorOverLifetime = {{0.0f, Color::White()}, {0.75f, Color::White()}, {1.0f, {1, 1, 1, 0}}};
    s.texture = Texture::White();
    return confetti;
}

}  // namespace

void BuildDemoScene(Scene& scene) {
    GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition({0.0f, 3.6f, -11.5f});
    cameraObject.transform().LookAt({0.0f, 1.9f, 1.5f});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.SetFieldOfView(50.0f);
    camera.SetBackgroundColor({0.53f, 0.75f, 0.93f, 1.0f});

    GameObject& sun = scene.CreateObject("Sun");
    sun.transform().SetRotation(Rotation::LookRotation({0.45f, -0.8f, 0.5f}));
    sun.AddComponent<Light>();

    GameObject& ground = scene.CreateObject("Ground");
    ground.transform().SetLocalScale({6.0f, 1.0f, 6.0f});
    ground.AddComponent<MeshRenderer>(Primitives::Plane(), Material::Lit({0.56f, 0.74f, 0.5f, 1.0f}));

    // The shapes rest on the ground because their height matches their scale: this cube of 1.1
    // sits at y = 0.55, and the ball of 1.2 at 0.6.
    Shape(scene, "Cube", Primitives::Cube(), {0.93f, 0.33f, 0.25f, 1.0f}, {-1.9f, 0.55f, -1.2f}, Vector3(1.1f))
        .transform()
        .SetRotation(Rotation::Euler(0.0f, 30.0f, 0.0f));
    Shape(scene, "Ball", Primitives::Sphere(), {0.25f, 0.45f, 0.95f, 1.0f}, {0.2f, 0.6f, -1.6f}, Vector3(1.2f));
    Shape(scene, "Capsule", Primitives::Capsule(), {0.98f, 0.8f, 0.22f, 1.0f}, {2.1f, 0.8f, -0.6f}, Vector3(0.8f));
    auto& rim = Shape(scene, "Basket rim", Primitives::Torus(), {1.0f, 0.5f, 0.1f, 1.0f}, {2.35f, 2.9f, 1.4f},
                      Vector3(1.3f));
    rim.transform().SetRotation(Rotation::Euler(-15.0f, 0.0f, 0.0f));
    // At 40 degrees a second, a full turn takes nine seconds. The tilt is set first, so the spin
    // starts from the tilted pose.
    rim.AddComponent<Spinner>(Vector3(0.0f, 40.0f, 0.0f));
    Shape(scene, "Post", Primitives::Cylinder(), {0.85f, 0.85f, 0.9f, 1.0f}, {2.35f, 1.2f, 2.2f}, {0.12f, 1.2f, 0.12f});

    AddWall(scene);
    AddEffects(scene);
    BuildDemoHud(scene);
}
