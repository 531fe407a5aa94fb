/*
 * Keeps each object's local position, rotation and scale under a parent and works out its world
 * pose on demand. The setters end in MarkDirty, which flags the transform and its whole subtree
 * and tells listeners. The next world read goes through RefreshWorld, which refreshes stale
 * ancestors first and caches the result. World setters convert through the parent into local
 * values, so the local ones are the stored truth. Parent changes also have the scene recompute
 * which objects are active.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Rotation.h"

namespace engine {

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

// The list that holds this transform, the scene's roots when it has no parent. The answer follows
// parent_, so it changes as soon as parent_ does.
std::vector<Transform*>& Transform::siblings() {
    return parent_ ? parent_->children_ : gameObject_->scene().roots_;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    // Taking a descendant as parent would close a loop, and the walks up parent_ would never end.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
    // Read before parent_ changes, since a refresh afterwards would use the new parent.
    const glm::vec3 worldPosition = position();
    const glm::quat worldRotation = rotation();
    const glm::vec3 worldScale = lossyScale();

    // Must run while parent_ is still the old one, so the erase hits the old list and the push
    // below the new one.
    std::erase(siblings(), this);
    parent_ = parent;
    siblings().push_back(this);

    if (keepWorld) {
        const glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        // World scale is the per-axis product down the chain, so dividing undoes it: world 6 under
        // a parent of 2 gives local 3. A zero parent axis gives 0 instead of a division by zero.
        localScale_ = glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0.0f,
                                parentScale.y != 0 ? worldScale.y / parentScale.y : 0.0f,
                                parentScale.z != 0 ? worldScale.z / parentScale.z : 0.0f);
        localRotation_ = parent_ ? glm::inverse(parent_->rotation()) * worldRotation : worldRotation;
        localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition;
    }
    MarkDirty();
    // Last, so callbacks this sets off see the new parent and pose.
    gameObject_->scene().RefreshActivation(*gameObject_);
}

// Sets only the upward link and keeps the local values; unlike SetParent, it touches no sibling
// list.
void Transform::Adopted(Transform& parent) {
    parent_ = &parent;
    MarkDirty();
    gameObject_->scene().RefreshActivation(*gameObject_);
}

// The walk starts at this transform, so it counts as its own child.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    auto& list = const_cast<Transform*>(this)->siblings();
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

Transform* Transform::Find(std::string_view childName) const {
    for (Transform* child : children_)
        if (child->gameObject().name() == childName) return child;
    return nullptr;
}

void Transform::SetLocalPosition(const glm::vec3& position) {
    localPosition_ = position;
    MarkDirty();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
    localRotation_ = glm::normalize(rotation);
    MarkDirty();
}

void Transform::SetLocalScale(const glm::vec3& scale) {
    localScale_ = scale;
    MarkDirty();
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(Rotation::Euler(degrees));
}

glm::vec3 Transform::position() const {
    return glm::vec3(localToWorldMatrix()[3]);
}

glm::quat Transform::rotation() const {
    if (worldDirty_) RefreshWorld();
    return worldRotation_;
}

glm::vec3 Transform::lossyScale() const {
    if (worldDirty_) RefreshWorld();
    return worldScale_;
}

void Transform::SetPosition(const glm::vec3& position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const glm::quat& rotation) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

glm::vec3 Transform::eulerAngles() const {
    return Rotation::ToEuler(rotation());
}

void Transform::Translate(const glm::vec3& offset, bool worldSpace) {
    SetPosition(position() + (worldSpace ? offset : TransformDirection(offset)));
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 direction = target - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays.
    if (glm::dot(direction, direction) < 1e-12f) return;
    SetRotation(Rotation::LookRotation(direction, worldUp));
}

const glm::mat4& Transform::localToWorldMatrix() const {
    if (worldDirty_) RefreshWorld();
    return localToWorld_;
}

void Transform::RefreshWorld() const {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_);
    local = glm::scale(local, localScale_);
    if (parent_) {
        localToWorld_ = parent_->localToWorldMatrix() * local;  // the parent's world is fresh from here on
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        worldScale_ = parent_->worldScale_ * localScale_;
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    worldDirty_ = false;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

// With w = 0 the translation drops out: at x = 5 with scale 2 and no rotation, 3 becomes 6 here
// but 11 in TransformPoint.
glm::vec3 Transform::TransformVector(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 0.0f));
}

// Links the listener in at the head, so the newest is told first. It has a single next link, so it
// must not already be in a list.
void Transform::AddListener(TransformListener& listener) {
    listener.nextListener_ = listeners_;
    listeners_ = &listener;
}

void Transform::RemoveListener(TransformListener& listener) {
    // Walks the links themselves, so removing the head needs no special case.
    for (TransformListener** link = &listeners_; *link; link = &(*link)->nextListener_)
        if (*link == &listener) {
            *link = listener.nextListener_;
            listener.nextListener_ = nullptr;
            return;
        }
}

void Transform::MarkDirty() {
    ++changeCount_;
    // A dirty transform's subtree is dirty already, except for the counters, which must all move.
    worldDirty_ = true;
    // The next link is read after the callback, so a listener must stay linked while it is being
    // told.
    for (TransformListener* listener = listeners_; listener; listener = listener->nextListener_)
        listener->OnTransformChanged(*this);
    for (Transform* child : children_) child->MarkDirty();
}

}  // namespace engine
