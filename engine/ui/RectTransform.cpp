/*
 * Computes a rectangle's size and local position from its parent's size and pivot, and maps it to
 * the screen through the transform's matrix. The setters for anchors, pivot and size store the new
 * value, lay out at once and then mark the UI system dirty while registered. The transform holds
 * the actual position; anchorReference_ is what turns it into an anchored one, so the two must
 * change together.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Vector2 RectTransform::anchoredPosition() const {
    return Vector2(transform().localPosition()) - anchorReference_;
}

void RectTransform::SetAnchors(Vector2 anchorMin, Vector2 anchorMax) {
    if (anchorMin == anchorMin_ && anchorMax == anchorMax_) return;
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    Changed();
}

void RectTransform::SetPivot(Vector2 pivot) {
    if (pivot == pivot_) return;
    pivot_ = pivot;
    Changed();
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    if (sizeDelta == sizeDelta_) return;
    sizeDelta_ = sizeDelta;
    Changed();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    // Anchoring is two-dimensional, so the depth is carried over.
    const float z = transform().localPosition().z;
    transform().SetLocalPosition({anchorReference_ + position, z});  // the UI sees the transform move
}

UiScreenRect RectTransform::screenRect() const {
    const glm::mat4& m = transform().localToWorldMatrix();
    const Vector2 axisX(m[0]);
    const Vector2 axisY(m[1]);
    UiScreenRect rect;
    // The lengths of the matrix's axis columns are the scales, whatever the rotation.
    rect.scale = {glm::length(axisX), glm::length(axisY)};
    rect.halfSize = 0.5f * size_ * rect.scale;
    // Steps from the pivot, the local origin, to the centre: pivot (0, 0) and size 100 × 40 give
    // the local point (50, 20).
    rect.center = Vector2(m * glm::vec4((Vector2(0.5f) - pivot_) * size_, 0.0f, 1.0f));
    rect.rotationDegrees = glm::degrees(std::atan2(axisX.y, axisX.x));
    return rect;
}

bool RectTransform::Contains(Vector2 screenPoint) const {
    // Solve screenPoint = origin + u·axisX + v·axisY for the local point (u, v).
    const glm::mat4& m = transform().localToWorldMatrix();
    const Vector2 a(m[0]);
    const Vector2 b(m[1]);
    const float det = a.x * b.y - b.x * a.y;
    // The axes span no area, so there is no inverse; leaving here avoids dividing by zero.
    if (std::abs(det) < 1e-12f) return false;
    const Vector2 d = screenPoint - Vector2(m[3]);
    const Vector2 local((d.x * b.y - b.x * d.y) / det, (a.x * d.y - a.y * d.x) / det);
    // Bounds are relative to the pivot, edges included: pivot 0.5 and width 100 give -50 to 50.
    const Vector2 low = -pivot_ * size_;
    const Vector2 high = low + size_;
    return local.x >= low.x && local.x <= high.x && local.y >= low.y && local.y <= high.y;
}

void RectTransform::OnEnable() {
    system_ = &scene().System<UiSystem>();
    system_->Register(*this);
}

void RectTransform::OnDisable() {
    if (system_) system_->Unregister(*this);
    system_ = nullptr;
}

void RectTransform::Changed() {
    LayoutUnderParent();
    if (system_) system_->MarkDirty();
}

// Without a parent the box collapses to the origin and the size is sizeDelta. For a parent 1000
// wide, both pivots 0.5, anchors 0 to 1 and sizeDelta -40, the box is -500 to 500, the reference 0
// and the width 960.
void RectTransform::LayoutIn(const RectTransform* parent) {
    const Vector2 parentSize = parent ? parent->size_ : Vector2(0.0f);
    const Vector2 parentPivot = parent ? parent->pivot_ : Vector2(0.0f);
    const Vector2 boxMin = (anchorMin_ - parentPivot) * parentSize;
    const Vector2 boxMax = (anchorMax_ - parentPivot) * parentSize;
    const Vector2 reference = boxMin + (boxMax - boxMin) * pivot_;
    size_ = boxMax - boxMin + sizeDelta_;

    const Transform* parentTransform = transform().parent();
    const ObjectId parentId = parentTransform ? parentTransform->id() : ObjectId{};
    if (laidOut_ && parentId != laidOutParent_) {
        anchorReference_ = reference;  // re-parented: the transform already says where it is
    } else if (reference != anchorReference_) {
        glm::vec3 local = transform().localPosition();
        // Moving by the reference's shift keeps the anchored position: a reference going from 100
        // to 150 adds 50 to x.
        local.x += reference.x - anchorReference_.x;
        local.y += reference.y - anchorReference_.y;
        anchorReference_ = reference;
        transform().SetLocalPosition(local);
    }
    laidOut_ = true;
    laidOutParent_ = parentId;
}

void RectTransform::LayoutUnderParent() {
    const Transform* parent = transform().parent();
    // Only the direct parent counts; one without a RectTransform is treated as no parent.
    LayoutIn(parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr);
}

}  // namespace engine
