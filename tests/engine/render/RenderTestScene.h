#pragma once

#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "support/SceneHarness.h"

namespace render_test {

/// A headless scene with a main camera at z = -10 looking down +Z and the null backend: frames
/// are prepared as in the game and can be read back from the render system.
class RenderTestScene {
public:
    RenderTestScene() {
        auto& object = scene().CreateObject("Main Camera");
        object.SetTag("MainCamera");
        object.transform().SetPosition({0, 0, -10});
        camera = &object.AddComponent<engine::Camera>();
    }

    engine::Scene& scene() { return harness.scene(); }
    engine::RenderSystem& renderer() { return scene().System<engine::RenderSystem>(); }
    const engine::FramePacket& frame() { return renderer().lastFrame(); }

    engine::MeshRenderer& AddMesh(const char* name, engine::Vector3 position,
                                  std::shared_ptr<engine::Material> material = nullptr,
                                  std::shared_ptr<const engine::Mesh> mesh = engine::Primitives::Cube()) {
        auto& object = scene().CreateObject(name);
        object.transform().SetPosition(position);
        return object.AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
    }

    testing_support::SceneHarness harness;
    engine::Camera* camera = nullptr;
};

}  // namespace render_test
