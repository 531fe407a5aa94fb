#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace engine {

struct SplineSample {
    glm::vec3 position{0.0f};        // world
    glm::quat rotation{1, 0, 0, 0};  // world; forward (+Z) along the path, up toward the node's up
};

/// A smooth path (uniform Catmull-Rom) through control points given in the
/// node's local space, evaluated at a fraction of its length.
class SplinePath : public Component {
public:
    void SetPoints(std::vector<glm::vec3> localPoints);
    const std::vector<glm::vec3>& points() const { return points_; }

    /// f in [0, 1] of the path's length (clamped). Needs at least two points; with fewer the
    /// sample is the node's own placement.
    SplineSample Evaluate(double f) const;
    float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }

private:
    static constexpr int kSamplesPerSegment = 16;

    glm::vec3 LocalAt(float u) const;  // u in [0, segments]
    void BuildLengthTable();

    std::vector<glm::vec3> points_;
    std::vector<float> lengths_;  // cumulative local length at each table sample
};

}  // namespace engine
