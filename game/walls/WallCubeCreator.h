#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/PrefabRecycler.h"
#include "engine/core/Scene.h"
#include "engine/math/Bounds.h"

namespace engine {
class Texture;
class Material;
}  // namespace engine

/// Builds a wall of bricks under its own node: one brick per pixel of a picture whose alpha
/// exceeds 0.5 (texture mode), or a plain grid, optionally a running bond of wide bricks.
/// A rebuild re-places the bricks of the last wall that still stand, in the order they were
/// built, when that wall was built the same way (template, mode, scale, width, the node's
/// rotation and scale); bricks knocked loose, and those the new wall does not need, go at once.
class WallCubeCreator : public engine::Component {
public:
    void Awake() override;

    /// Replaces the previous wall at once and counts the new one.
    void CreateWall();
    int GetTotalBrickCount() const { return _totalBrickCount; }
    /// The last wall's whole picture in the world, flat in its plane: a brick's half beyond the
    /// outer bricks' centres, transparent pixels included. None before a wall of some size.
    std::optional<engine::Bounds> PictureBounds() const;
    void SetTexture(const engine::Texture* texture) { _texture = texture; }

    engine::Prefab _brickTemplate;
    glm::ivec2 _size{0, 0};
    glm::vec3 _offsetMin{0.0f};
    glm::vec3 _offsetMax{0.0f};
    float _scaleFactor = 1.0f;
    float _objectSize = 0.5f;
    bool _createOnAwake = false;
    bool _wideCube = false;
    std::vector<std::shared_ptr<engine::Material>> _materials;
    int _totalBrickCount = 0;
    bool _createFromTexture = false;
    const engine::Texture* _texture = nullptr;
    int _width = 0;
    int _height = 0;
    engine::GameObject* _container = nullptr;

private:
    /// How the last wall was built: its standing bricks serve a new wall built the same way.
    struct Build {
        engine::Prefab brickTemplate;
        bool fromTexture = false;
        bool wide = false;
        float scaleFactor = 0.0f;
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{0.0f};
        bool SameAs(const Build& other) const;
    };
    Build CurrentBuild() const;
    /// Clears the way for a new wall: keeps the old one's standing bricks for re-use, or replaces it.
    void RebuildContainer();
    /// Destroys the kept bricks the new wall did not take.
    void FinishWall();
    engine::GameObject& PlaceBrick(const glm::vec3& cellPosition);
    void CreateFromTexture();
    void CreateGrid();

    engine::PrefabRecycler _recycler;
    Build _lastBuild;
};
