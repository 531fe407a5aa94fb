/*
 * Offers static helpers that forward to a node's own object, children and position, so callers can
 * work from either a Transform or a GameObject. It holds no state.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

/// Shortcuts on scene nodes.
struct TransformExtension {
    static void SetActive(engine::Transform& node, bool isActive) { node.gameObject().SetActive(isActive); }
    /// World y, keeping x and z.
    static void SetY(engine::Transform& node, float value);
    // Height relative to the parent, keeping local x and z.
    static void SetLocalY(engine::Transform& node, float value);
    // Direct children only, whatever their tag or active state. The list is returned by value, so
    // reordering it does not change the node.
    static std::vector<engine::Transform*> GetChildren(const engine::Transform& node) {
        return node.children();
    }
    /// The node itself and its descendants, depth-first, whose object carries the tag.
    static std::vector<engine::Transform*> GetChildrenByTag(engine::Transform& node, std::string_view tag,
                                                            bool includeInactive);
    // Same search and order, starting with the object itself.
    static std::vector<engine::GameObject*> GetChildrenByTag(engine::GameObject& object, std::string_view tag,
                                                             bool includeInactive);
    static float Distance(const engine::Transform& node, const engine::GameObject& other);
    static float Distance(const engine::Transform& node, const engine::Transform& other);
    static float Distance(const engine::Transform& node, const glm::vec3& point);
};
