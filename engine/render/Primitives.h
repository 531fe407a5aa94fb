#pragma once

#include <memory>

#include "engine/render/Mesh.h"

/// The built-in shapes, each made once and shared. Sizes: cube 1 on a side; sphere 1 across;
/// capsule and cylinder 2 tall and 1 across, along Y; torus 1 across with a tube of 0.2, lying
/// in the XZ plane; quad 1 x 1 in XY facing -Z (toward a camera that looks down +Z); plane
/// 10 x 10 in XZ facing up.
namespace engine::Primitives {

std::shared_ptr<const Mesh> Cube();
std::shared_ptr<const Mesh> Sphere();
std::shared_ptr<const Mesh> Capsule();
std::shared_ptr<const Mesh> Cylinder();
std::shared_ptr<const Mesh> Torus();
std::shared_ptr<const Mesh> Quad();
std::shared_ptr<const Mesh> Plane();

/// Shapes of other proportions (the shared ones above use these).
Mesh MakeSphere(float radius, int segments, int rings);
Mesh MakeCapsule(float radius, float height, int segments, int ringsPerCap);
Mesh MakeCylinder(float radius, float height, int segments);
Mesh MakeTorus(float ringRadius, float tubeRadius, int segments, int sides);

}  // namespace engine::Primitives
