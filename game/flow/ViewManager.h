#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

namespace engine {
class Material;
}

struct LevelColors {
    engine::Color Ground;
};

/// Gives the ground a random colour of the palette once per scene start, and hands the shared
/// material its old colour back when the scene ends.
class ViewManager : public engine::Component {
public:
    void Start() override;
    void OnDestroy() override;
    void SetColors();

    std::shared_ptr<engine::Material> _ground;
    std::vector<LevelColors> _colors;
    engine::Color _initialColor;

private:
    bool _colorRecorded = false;  // a scene torn down before its first frame changed nothing
};
