/*
 * Lays bricks out as children of a container node, from a picture or as a grid, reusing bricks of
 * the previous wall where it can. CreateWall drives one pass: the chosen mode calls
 * RebuildContainer, which hands standing bricks to the recycler, then PlaceBrick for each cell,
 * and FinishWall drops what was not taken. _container and _lastBuild carry over between passes,
 * and RebuildContainer must run before the first PlaceBrick.
 */
#include "game/walls/WallCubeCreator.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Texture.h"
#include "game/common/Layers.h"
#include "game/walls/WallCube.h"
#include "toolkit/utils/ListUtility.h"

void WallCubeCreator::Awake() {
    if (_createOnAwake) CreateWall();
}

std::optional<engine::Bounds> WallCubeCreator::PictureBounds() const {
    if (_width <= 0 || _height <= 0) return std::nullopt;
    const float spacing = _objectSize * _scaleFactor;
    // Bricks are placed by their centres, hence the half step back. With a spacing of 0.5 and four
    // columns the centres lie at 0 to 1.5 and the box spans -0.25 to 1.75.
    const glm::vec3 corner = transform().position() - glm::vec3(spacing * 0.5f, spacing * 0.5f, 0.0f);
    return engine::Bounds::FromMinMax({corner.x, corner.y, corner.z},
                                      {corner.x + spacing * static_cast<float>(_width),
                                       corner.y + spacing * static_cast<float>(_height), corner.z});
}

void WallCubeCreator::CreateWall() {
    if (_createFromTexture)
        CreateFromTexture();
    else
        CreateGrid();
    FinishWall();
    // Counted after FinishWall, because kept bricks that no cell took were moved into the
    // container as well.
    _totalBrickCount = _container ? static_cast<int>(_container->transform().childCount()) : 0;
}

bool WallCubeCreator::Build::SameAs(const Build& other) const {
    // The floats are compared exactly, so even a tiny change of scale or rotation makes the next
    // wall from new bricks.
    return engine::PrefabRecycler::SamePrefab(brickTemplate, other.brickTemplate) &&
           fromTexture == other.fromTexture && wide == other.wide && scaleFactor == other.scaleFactor &&
           rotation == other.rotation && scale == other.scale;
}

WallCubeCreator::Build WallCubeCreator::CurrentBuild() const {
    return {_brickTemplate, _createFromTexture,     _wideCube,
            _scaleFactor,   transform().rotation(), transform().lossyScale()};
}

void WallCubeCreator::RebuildContainer() {
    engine::Transform* old = transform().Find("Container");
    const Build build = CurrentBuild();
    // Compared before _lastBuild is overwritten; the other way round each build would match
    // itself.
    const bool sameBuild = old && build.SameAs(_lastBuild);
    _lastBuild = build;
    engine::GameObject& container = scene().CreateObject("Container");
    container.transform().SetParent(&transform(), true);
    container.transform().SetLocalPosition({0, 0, 0});
    _container = &container;
    if (!old) return;
    if (sameBuild) {
        // A brick still on the blast layer was never knocked loose: it stands as it was built, and moves to
        // the new container as it stands (the two containers sit alike on the wall, so its local placement
        // holds).
        old->MoveChildrenTo(container.transform(), [](engine::Transform& child) {
            return child.gameObject().layer() == Layers::Default;
        });
        for (engine::Transform* brick : container.transform().children()) _recycler.Keep(brick->gameObject());
    }
    scene().DestroyImmediate(&old->gameObject());  // with the loose bricks still in it
}

void WallCubeCreator::FinishWall() {
    _recycler.DestroyKept(scene());
}

engine::GameObject& WallCubeCreator::PlaceBrick(const glm::vec3& cellPosition) {
    // Drawn axis by axis, x then y then z, a fresh shift per brick.
    auto shifted = [&] {
        // Three separate statements fix the order of the draws, which C++ would leave open among
        // the arguments of one call.
        const float x = engine::Random::Range(_offsetMin.x, _offsetMax.x);
        const float y = engine::Random::Range(_offsetMin.y, _offsetMax.y);
        const float z = engine::Random::Range(_offsetMin.z, _offsetMax.z);
        return cellPosition + glm::vec3(x, y, z);
    };
    // A new brick is placed inside its build, so its bodies wake up where they stand and are filed once.
    const engine::PrefabRecycler::Taken taken =
        _recycler.Take(scene(), [&](engine::Scene& s) -> engine::GameObject& {
            engine::GameObject& brick = _brickTemplate(s);
            const float wide = _wideCube ? 1.0f : 0.0f;
            brick.transform().SetLocalScale(glm::vec3(1.0f) * _scaleFactor +
                                            glm::vec3(1, 0, 0) * _scaleFactor * wide);
            brick.transform().SetParent(&_container->transform(), true);
            brick.transform().SetLocalPosition(shifted());
            return brick;
        });
    // A reused brick skipped the build above and keeps its scale, so only its position is set.
    // Either way the shift is drawn once per brick.
    if (taken.reused) taken.copy.transform().SetLocalPosition(shifted());
    return taken.copy;
}

void WallCubeCreator::CreateFromTexture() {
    if (!_texture || !_brickTemplate) {
        engine::Log::Error("The wall '" + gameObject().name() +
                           "' has no picture or no brick template to build from");
        RebuildContainer();
        return;
    }
    _width = _texture->width();
    _height = _texture->height();
    RebuildContainer();
    for (int i = 0; i < _width; ++i) {
        for (int j = 0; j < _height; ++j) {  // row 0 is the bottom of the picture
            const engine::Color pixel = _texture->GetPixel(i, j);
            if (pixel.a <= 0.5f) continue;
            engine::GameObject& brick = PlaceBrick(
                glm::vec3(static_cast<float>(i), static_cast<float>(j), 0.0f) * _objectSize * _scaleFactor);
            if (WallCube* cube = brick.GetComponent<WallCube>()) {
                cube->SetColor(pixel);
                cube->SetIsWideCube(_wideCube);
            }
        }
    }
}

void WallCubeCreator::CreateGrid() {
    // Runs before the checks, so a grid that cannot be built still clears the previous wall.
    RebuildContainer();
    if (!_brickTemplate || _scaleFactor <= 0.0f) {
        engine::Log::Error("The wall '" + gameObject().name() +
                           "' needs a brick template and a positive scale");
        return;
    }
    // The cast drops any part brick: a width of 5 at scale 1 gives 5 normal columns, but 2 wide
    // ones, from 2.5.
    const int columns =
        static_cast<int>(static_cast<float>(_size.x) / _scaleFactor * (_wideCube ? 0.5f : 1.0f));
    const int rows = static_cast<int>(static_cast<float>(_size.y) / _scaleFactor);
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            // Wide bricks lie in a running bond: even rows shift by half a wide brick.
            const float k = _wideCube ? 2.0f : 1.0f;
            // In cells, wide bricks of row 0 stand at 1, 3, 5 and those of row 1 at 0, 2, 4.
            const float s = _wideCube && j % 2 == 0 ? 1.0f : 0.0f;
            engine::GameObject& brick =
                PlaceBrick(glm::vec3(s + k * static_cast<float>(i), static_cast<float>(j), 0.0f) *
                           _objectSize * _scaleFactor);
            WallCube* cube = brick.GetComponent<WallCube>();
            if (!cube) continue;
            // With one material or none listed, the brick keeps the one its template gave it.
            if (_materials.size() > 1) cube->SetMaterial(ListUtility::GetRandomValue(_materials));
            cube->SetIsWideCube(_wideCube);
        }
    }
}
