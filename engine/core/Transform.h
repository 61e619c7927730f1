#pragma once

#include <string_view>
#include <vector>

#include "engine/core/MathTypes.h"

namespace engine {

class GameObject;

enum class Space { Self, World };

// What changed about a transform, for components that follow it (Component::OnTransformChanged).
enum class TransformChange {
    Parent,    // the object moved to another parent
    Children,  // a child arrived, left or changed its place among its siblings
    Scale,     // the local scale
};

// Position, rotation and scale relative to a parent, and the parent/child links.
// Axes follow the usual game convention: +X right, +Y up, +Z forward (left-handed).
class Transform {
public:
    explicit Transform(GameObject& owner) : owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner; }

    const Vector3& localPosition() const { return localPos; }
    const Quaternion& localRotation() const { return localRot; }
    const Vector3& localScale() const { return localScl; }
    void SetLocalPosition(const Vector3& p) {
        localPos = p;
        Invalidate();
    }
    void SetLocalRotation(const Quaternion& r) {
        localRot = glm::normalize(r);
        Invalidate();
    }
    void SetLocalScale(const Vector3& s);
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 lossyScale() const;
    void SetPosition(const Vector3& world);
    void SetRotation(const Quaternion& world);
    void SetPositionAndRotation(const Vector3& p, const Quaternion& r);
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);

    Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
    Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
    Vector3 up() const { return rotation() * Vector3(0, 1, 0); }

    Matrix4 localToWorldMatrix() const;
    Matrix4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const;

    void Translate(const Vector3& delta, Space space = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3(0, 1, 0));

    Transform* parent() const { return parentTransform; }
    // Keeps the world pose by default, as moving an object between parents should.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform& root();
    bool IsChildOf(const Transform& other) const;
    int childCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const { return children.at(static_cast<size_t>(index)); }
    const std::vector<Transform*>& Children() const { return children; }
    // Finds a descendant by name; "a/b" walks a path of direct children.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }

private:
    friend class GameObject;
    void DetachFromParent();
    // Forgets the world values worked out for this transform and everything under it.
    void Invalidate();

    // The world values are worked out on first use and kept until this transform or one above it
    // changes: bones and colliders ask for them many times a step, each walk up the parents.
    // A bit stays set only while the parent's matching value is kept too, so a transform whose
    // bits are all clear has children with none set, and invalidating stops there.
    enum Cached : unsigned char { kMatrix = 1, kInverse = 2, kRotation = 4, kScale = 8, kPosition = 16 };

    GameObject* owner;
    Vector3 localPos{0.0f};
    Quaternion localRot{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 localScl{1.0f};
    Transform* parentTransform = nullptr;
    std::vector<Transform*> children;
    mutable unsigned char cachedParts = 0;
    mutable Matrix4 cachedMatrix{1.0f};
    mutable Matrix4 cachedInverse{1.0f};
    mutable Quaternion cachedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable Vector3 cachedScale{1.0f};
    mutable Vector3 cachedPosition{0.0f};
};

}  // namespace engine
