#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Scene.h"
#include "toolkit/utils/FloatRange.h"

namespace engine {
class SplinePath;
}

/// Lays copies of decoration templates along a spline path with random offsets.
class ObjectPositionerOnSopline : public engine::Component {
public:
    void Create();

    engine::SplinePath* _splineComputer = nullptr;
    int _objectCount = 0;
    glm::vec3 _minOffset{0.0f};
    glm::vec3 _maxOffset{0.0f};
    FloatRange _plantingRange{0.0f, 1.0f};
    std::vector<engine::Prefab> _objects;
    std::vector<engine::Prefab> _wideObjects;
    float _wideProbability = 0.05f;
    bool _shouldRotate = true;
};
