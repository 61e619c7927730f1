/*
 * Keeps each object's place in a parent-child tree and converts between local and world space.
 * Only local position, rotation and scale are stored as truth; world values are worked out on
 * demand from the parent chain and cached, with one bit in cachedParts for each kind. World
 * setters convert back to local values through the parent. A change to local values must be
 * followed by Invalidate, or this object and its descendants keep returning old results. Changes
 * of scale and of the child list are also reported to the owning objects.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

Vector3 Transform::localEulerAngles() const {
    return ToEulerDegrees(localRot);
}
void Transform::SetLocalEulerAngles(const Vector3& degrees) {
    localRot = EulerDegrees(degrees);
    Invalidate();
}

void Transform::SetLocalScale(const Vector3& s) {
    // Setting the same scale again neither drops caches nor notifies the owner.
    if (s == localScl) return;
    localScl = s;
    Invalidate();
    owner->NotifyTransformChanged(TransformChange::Scale);
}

void Transform::Invalidate() {
    // Stopping here is sound because computing any world value of a child also caches one in its
    // parent. A transform with no bits set therefore has no descendant with any, and the walk can
    // skip the whole subtree.
    if (!cachedParts) return;
    cachedParts = 0;
    for (Transform* child : children) child->Invalidate();
}

Matrix4 Transform::localToWorldMatrix() const {
    if (!(cachedParts & kMatrix)) {
        // Scale applies first, then rotation, then translation. With scale 2, a half turn about z
        // and position (5, 0, 0), the point (1, 0, 0) goes to (2, 0, 0), (-2, 0, 0) and finally
        // (3, 0, 0).
        const Matrix4 m = glm::translate(Matrix4(1.0f), localPos) * glm::mat4_cast(localRot) *
                          glm::scale(Matrix4(1.0f), localScl);
        cachedMatrix = parentTransform ? parentTransform->localToWorldMatrix() * m : m;
        cachedParts |= kMatrix;
    }
    return cachedMatrix;
}

Matrix4 Transform::worldToLocalMatrix() const {
    if (!(cachedParts & kInverse)) {
        cachedInverse = glm::inverse(localToWorldMatrix());
        cachedParts |= kInverse;
    }
    return cachedInverse;
}

Vector3 Transform::position() const {
    if (!(cachedParts & kPosition)) {
        cachedPosition = parentTransform ? parentTransform->TransformPoint(localPos) : localPos;
        cachedParts |= kPosition;
    }
    return cachedPosition;
}

// Roots keep their values too: the bits of a child are only trusted while its parent has some.
Quaternion Transform::rotation() const {
    if (!(cachedParts & kRotation)) {
        cachedRotation = parentTransform ? glm::normalize(parentTransform->rotation() * localRot) : localRot;
        cachedParts |= kRotation;
    }
    return cachedRotation;
}

Vector3 Transform::lossyScale() const {
    if (!(cachedParts & kScale)) {
        // Multiplies component by component and leaves rotation out, so it does not describe the
        // skew a rotated child gets under an unevenly scaled parent.
        cachedScale = parentTransform ? parentTransform->lossyScale() * localScl : localScl;
        cachedParts |= kScale;
    }
    return cachedScale;
}

void Transform::SetPosition(const Vector3& world) {
    // Under an unrotated parent at (10, 0, 0) with scale 2, world (14, 0, 0) is stored as local
    // (2, 0, 0).
    localPos = parentTransform ? parentTransform->InverseTransformPoint(world) : world;
    Invalidate();
}

void Transform::SetRotation(const Quaternion& world) {
    // World rotation is parent times local, so the parent's inverse goes on the left. Normalising
    // keeps rounding errors from building up.
    localRot = parentTransform ? glm::normalize(glm::inverse(parentTransform->rotation()) * world)
                               : glm::normalize(world);
    Invalidate();
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& r) {
    SetPosition(p);
    SetRotation(r);
}

Vector3 Transform::eulerAngles() const {
    return ToEulerDegrees(rotation());
}
void Transform::SetEulerAngles(const Vector3& degrees) {
    SetRotation(EulerDegrees(degrees));
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return Vector3(localToWorldMatrix() * Vector4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Vector3(worldToLocalMatrix() * Vector4(world, 1.0f));
}

Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
    // Uses rotation alone, so the parent chain's scale and position do not affect the direction or
    // its length.
    return glm::inverse(rotation()) * world;
}

void Transform::Translate(const Vector3& delta, Space space) {
    if (space == Space::Self) {
        // The step is turned to the object's axes but not scaled: a delta of length 1 moves it one
        // world unit.
        SetPosition(position() + rotation() * delta);
    } else {
        SetPosition(position() + delta);
    }
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
    const Quaternion q = EulerDegrees(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the world case multiplies on
        // the left.
        localRot = glm::normalize(localRot * q);
        Invalidate();
    } else {
        SetRotation(q * rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion q = AngleAxis(degrees, axis);
    // Rotates the offset from the pivot: a half turn about y around (1, 0, 0) takes (3, 0, 0) to
    // (-1, 0, 0). The next call turns the object by the same amount.
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    const Vector3 dir = target - position();
    // A target at the object's own position gives no direction, so the rotation stays as it is.
    if (glm::length(dir) < 1e-6f) return;
    SetRotation(LookRotation(dir, worldUp));
}

void Transform::DetachFromParent() {
    if (!parentTransform) return;
    auto& siblings = parentTransform->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parentTransform = nullptr;
    Invalidate();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parentTransform) return;
    // Refuse cycles: an object cannot become a child of its own descendant.
    if (newParent && (newParent == this || newParent->IsChildOf(*this))) return;
    // Read before detaching, since afterwards these would be computed without the old parent.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    Transform* oldParent = parentTransform;
    DetachFromParent();
    parentTransform = newParent;
    // Detaching does nothing for a former root, so its cached values have to be dropped here.
    Invalidate();
    if (newParent) newParent->children.push_back(this);
    // Otherwise the local values are kept as they are, and the object moves to wherever they lead
    // under the new parent.
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3(1.0f);
        // Divides out the parent's scale: world 6 under a parent of 2 becomes local 3. A zero
        // component cannot be divided out, so the world value is used directly.
        localScl = Vector3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                           parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                           parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z);
        Invalidate();
    }
    // Notifications come last, when the links and local values are already in their new state.
    owner->OnParentChanged();
    if (oldParent) oldParent->owner->NotifyTransformChanged(TransformChange::Children);
    if (newParent) newParent->owner->NotifyTransformChanged(TransformChange::Children);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parentTransform) t = t->parentTransform;
    return *t;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parentTransform) {
        if (t == &other) return true;
    }
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children) {
        if (child->owner->name != head) continue;
        if (slash == std::string_view::npos) return child;
        // Siblings may share a name, so a failed search below one match moves on to the next:
        // "a/b" is found even if only the second "a" has a "b".
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parentTransform) return 0;
    const auto& siblings = parentTransform->children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parentTransform) return;
    auto& siblings = parentTransform->children;
    // Removed before clamping, so the index counts positions among the other siblings. Moving A to
    // 1 in A, B, C leaves B, C and then gives B, A, C.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    parentTransform->owner->NotifyTransformChanged(TransformChange::Children);
}

void Transform::SetAsLastSibling() {
    // The child count is one past the last valid place once this child is removed, and
    // SetSiblingIndex clamps it to the end.
    SetSiblingIndex(static_cast<int>(parentTransform ? parentTransform->children.size() : 0));
}

}  // namespace engine
