/*
 * Samples a curve by distance travelled rather than by raw parameter, so equal steps of the
 * fraction cover nearly equal local lengths. SetPoints stores the points and rebuilds the length
 * table, which Evaluate searches and interpolates to find the curve parameter. Lengths are
 * measured in local space, before the node's transform applies.
 */
#include "engine/path/SplinePath.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"

namespace engine {

void SplinePath::SetPoints(std::vector<glm::vec3> localPoints) {
    points_ = std::move(localPoints);
    BuildLengthTable();
}

glm::vec3 SplinePath::LocalAt(float u) const {
    const int segments = static_cast<int>(points_.size()) - 1;
    // The upper clamp lets u equal the segment count: with 4 points, u = 3 gives segment 2 at t =
    // 1 instead of reading past the end.
    const int i = std::clamp(static_cast<int>(u), 0, segments - 1);
    const float t = u - static_cast<float>(i);
    // End points are mirrored so the curve starts and ends on the first and last point.
    const glm::vec3& p1 = points_[i];
    const glm::vec3& p2 = points_[i + 1];
    const glm::vec3 p0 = i > 0 ? points_[i - 1] : 2.0f * p1 - p2;
    const glm::vec3 p3 = i + 2 <= segments ? points_[i + 2] : 2.0f * p2 - p1;
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

void SplinePath::BuildLengthTable() {
    lengths_.clear();
    // The table stays empty here, which Evaluate takes as its sign to return the node's placement.
    if (points_.size() < 2) return;
    const int samples = (static_cast<int>(points_.size()) - 1) * kSamplesPerSegment;
    lengths_.reserve(samples + 1);
    lengths_.push_back(0.0f);
    glm::vec3 previous = LocalAt(0.0f);
    for (int s = 1; s <= samples; ++s) {
        const glm::vec3 p = LocalAt(static_cast<float>(s) / kSamplesPerSegment);
        lengths_.push_back(lengths_.back() + glm::distance(previous, p));
        previous = p;
    }
}

SplineSample SplinePath::Evaluate(double f) const {
    const Transform& node = transform();
    if (lengths_.size() < 2) return {node.position(), node.rotation()};
    // Find the parameter at this fraction of the length, then the tangent around it.
    const float target = static_cast<float>(std::clamp(f, 0.0, 1.0)) * lengths_.back();
    const auto it = std::lower_bound(lengths_.begin(), lengths_.end(), target);
    // A target of 0 finds entry 0, so hi starts at 1 to keep hi - 1 valid.
    const size_t hi = std::clamp<size_t>(static_cast<size_t>(it - lengths_.begin()), 1, lengths_.size() - 1);
    const float span = lengths_[hi] - lengths_[hi - 1];
    // The span is zero where neighbouring samples coincide.
    const float local = span > 0.0f ? (target - lengths_[hi - 1]) / span : 0.0f;
    // For example, hi = 17 and local = 0.5 give u = 16.5 / 16 = 1.03125.
    const float u = (static_cast<float>(hi - 1) + local) / kSamplesPerSegment;

    const float segments = static_cast<float>(points_.size() - 1);
    const float du = 0.5f / kSamplesPerSegment;
    const glm::vec3 tangent = LocalAt(std::min(u + du, segments)) - LocalAt(std::max(u - du, 0.0f));
    const glm::vec3 worldTangent = node.TransformDirection(tangent);
    return {node.TransformPoint(LocalAt(u)), Rotation::LookRotation(worldTangent, node.up())};
}

}  // namespace engine
