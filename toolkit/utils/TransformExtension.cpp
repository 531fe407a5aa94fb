/*
 * Sets single coordinates of scene nodes, searches their subtrees by tag and measures distances
 * between them. The tag searches share one recursive helper that appends to a list owned by the
 * caller, and the distance overloads all end in the one that takes a point.
 */
#include "toolkit/utils/TransformExtension.h"

#include <glm/geometric.hpp>

namespace {
void CollectByTag(engine::Transform& node, std::string_view tag, bool includeInactive,
                  std::vector<engine::Transform*>& out) {
    // Leaves before the children are visited, so an inactive node hides its whole subtree. The
    // starting node is tested as well: if it is inactive, the result is empty.
    if (!includeInactive && !node.gameObject().activeInHierarchy()) return;
    // Added before its children, so a parent precedes its descendants in the result. A match does
    // not stop the descent.
    if (node.gameObject().CompareTag(tag)) out.push_back(&node);
    for (engine::Transform* child : node.children()) CollectByTag(*child, tag, includeInactive, out);
}
}  // namespace

void TransformExtension::SetY(engine::Transform& node, float value) {
    glm::vec3 p = node.position();
    p.y = value;
    node.SetPosition(p);
}

void TransformExtension::SetLocalY(engine::Transform& node, float value) {
    glm::vec3 p = node.localPosition();
    p.y = value;
    node.SetLocalPosition(p);
}

std::vector<engine::Transform*> TransformExtension::GetChildrenByTag(engine::Transform& node,
                                                                     std::string_view tag,
                                                                     bool includeInactive) {
    std::vector<engine::Transform*> found;
    CollectByTag(node, tag, includeInactive, found);
    return found;
}

std::vector<engine::GameObject*> TransformExtension::GetChildrenByTag(engine::GameObject& object,
                                                                      std::string_view tag,
                                                                      bool includeInactive) {
    std::vector<engine::GameObject*> objects;
    // Passing a Transform picks the other overload, which does the search; this loop only maps
    // each node to its object, in the same order.
    for (engine::Transform* t : GetChildrenByTag(object.transform(), tag, includeInactive))
        objects.push_back(&t->gameObject());
    return objects;
}

float TransformExtension::Distance(const engine::Transform& node, const engine::GameObject& other) {
    return Distance(node, other.transform());
}

float TransformExtension::Distance(const engine::Transform& node, const engine::Transform& other) {
    return Distance(node, other.position());
}

float TransformExtension::Distance(const engine::Transform& node, const glm::vec3& point) {
    // Both points are world positions, so parent offsets are already included.
    return glm::distance(node.position(), point);
}
