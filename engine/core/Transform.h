#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

/// Told when a transform's world placement may have changed, so a system that mirrors it (physics, drawing)
/// re-files only what moved instead of polling everything. Called inside the change, once per call that bumps
/// changeCount(). A transform keeps its listeners in a list threaded through them: adding or removing one
/// allocates nothing.
class TransformListener {
public:
    virtual void OnTransformChanged(Transform& transform) = 0;

protected:
    ~TransformListener() = default;

private:
    friend class Transform;
    TransformListener* nextListener_ = nullptr;
};

/// Placement of a game object in the scene graph: local position, rotation and scale under an
/// optional parent, with the world matrix, rotation and scale cached until something above or here changes.
/// Axes: right is +X, up is +Y, forward is +Z.
class Transform final : public Object {
public:
    explicit Transform(GameObject& owner) : gameObject_(&owner) {}

    GameObject& gameObject() const { return *gameObject_; }

    // Hierarchy
    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    Transform* GetChild(size_t index) const { return children_.at(index); }
    Transform& root();
    /// Re-parents; keepWorld keeps the world placement (else the local values stay as they are).
    void SetParent(Transform* parent, bool keepWorld = true);
    /// Moves the children pick(child) accepts under parent, after its own children and in their order,
    /// keeping their local values, as SetParent(parent, false) would one by one; one pass over the children,
    /// however many move (SetParent searches the old parent's child list each time).
    template <class Pick>
    void MoveChildrenTo(Transform& parent, Pick&& pick);
    bool IsChildOf(const Transform& ancestor) const;
    /// Position among its siblings (or among the scene's roots).
    int GetSiblingIndex() const;
    Transform* Find(std::string_view childName) const;

    // Local placement
    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    void SetLocalPosition(const glm::vec3& position);
    void SetLocalRotation(const glm::quat& rotation);
    void SetLocalScale(const glm::vec3& scale);
    void SetLocalEulerAngles(const glm::vec3& degrees);

    // World placement
    glm::vec3 position() const;
    glm::quat rotation() const;
    /// World scale as the product of local scales (exact without skewing parents).
    glm::vec3 lossyScale() const;
    void SetPosition(const glm::vec3& position);
    void SetRotation(const glm::quat& rotation);
    void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);
    glm::vec3 eulerAngles() const;

    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }

    void Translate(const glm::vec3& offset, bool worldSpace = false);
    /// Turns forward toward the target point.
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = {0, 1, 0});

    const glm::mat4& localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    /// Directions ignore position and scale.
    glm::vec3 TransformDirection(const glm::vec3& local) const { return rotation() * local; }
    /// Vectors ignore position but follow scale.
    glm::vec3 TransformVector(const glm::vec3& local) const;

    /// Bumped whenever this transform's world placement may have changed (its own or an ancestor's).
    uint32_t changeCount() const { return changeCount_; }
    /// A listener is told until it is removed; it must be removed before it goes. Each listens to one
    /// transform.
    void AddListener(TransformListener& listener);
    void RemoveListener(TransformListener& listener);

private:
    friend class Scene;
    /// The second half of a move: the child is on parent's list already.
    void Adopted(Transform& parent);
    void MarkDirty();
    /// Works out the world matrix, rotation and scale again, and the parent's first if they are stale.
    void RefreshWorld() const;
    std::vector<Transform*>& siblings();

    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    // The world placement, worked out when first asked for after a change here or above.
    mutable glm::mat4 localToWorld_{1.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 worldScale_{1.0f};
    mutable bool worldDirty_ = true;
    uint32_t changeCount_ = 0;
    TransformListener* listeners_ = nullptr;
};

template <class Pick>
void Transform::MoveChildrenTo(Transform& parent, Pick&& pick) {
    if (&parent == this || parent.IsChildOf(*this)) return;
    std::vector<Transform*> moving;
    std::erase_if(children_, [&](Transform* child) {
        if (!pick(*child)) return false;
        moving.push_back(child);
        return true;
    });
    parent.children_.insert(parent.children_.end(), moving.begin(), moving.end());
    for (Transform* child : moving) child->Adopted(parent);
}

}  // namespace engine
