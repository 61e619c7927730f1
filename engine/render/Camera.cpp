/*
 * Keeps the list of enabled cameras and converts between world space and screen pixels. OnEnable
 * and OnDisable maintain the list that main and allCameras read. WorldToScreenPoint projects
 * through the two matrices, while ScreenToWorldPoint undoes that directly from the field of view
 * and the transform, so a change to the projection has to be made in both.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/Screen.h"

namespace engine {

namespace {
// Enabled cameras in the order they were enabled.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

// The list holds bare pointers, so a camera must go through OnDisable before it is destroyed.
void Camera::OnEnable() {
    Enabled().push_back(this);
}

void Camera::OnDisable() {
    auto& cameras = Enabled();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

Camera* Camera::main() {
    const auto& cameras = Enabled();
    for (Camera* c : cameras) {
        if (c->gameObject().CompareTag("MainCamera")) return c;
    }
    return cameras.empty() ? nullptr : cameras.front();
}

const std::vector<Camera*>& Camera::allCameras() {
    // This is the live list, not a copy: enabling or disabling a camera while looping over it
    // invalidates the loop's iterators.
    return Enabled();
}

float Camera::aspect() const {
    return Screen::height() > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(Screen::height())
                                : 1.0f;
}

Matrix4 Camera::projectionMatrix() const {
    // Left-handed: +Z goes into the screen, depth mapped to [-1, 1] for GL.
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Matrix4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // Scale is left out, so a scaled object does not distort its camera's view.
    const Matrix4 world = glm::translate(Matrix4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    return glm::inverse(world);
}

Ray Camera::ScreenPointToRay(const Vector2& screenPixels) const {
    const Vector3 farPoint = ScreenToWorldPoint(Vector3(screenPixels, farClipPlane));
    const Vector3 nearPoint = ScreenToWorldPoint(Vector3(screenPixels, nearClipPlane));
    return Ray{nearPoint, glm::normalize(farPoint - nearPoint)};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector4 view = worldToCameraMatrix() * Vector4(world, 1.0f);
    const Vector4 clip = projectionMatrix() * view;
    // Clip w is the distance in front of the camera, zero in the camera's own plane, where the
    // division would fail. Behind the camera it is negative and mirrors x and y, so check the
    // returned z before using them.
    if (clip.w == 0.0f) return {0.0f, 0.0f, view.z};
    const Vector3 ndc = Vector3(clip) / clip.w;
    return {(ndc.x * 0.5f + 0.5f) * static_cast<float>(Screen::width()),
            (ndc.y * 0.5f + 0.5f) * static_cast<float>(Screen::height()), view.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const float ndcX = screen.x / static_cast<float>(std::max(1, Screen::width())) * 2.0f - 1.0f;
    const float ndcY = screen.y / static_cast<float>(std::max(1, Screen::height())) * 2.0f - 1.0f;
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // tanHalf is half the view's height at distance 1. At 60 degrees it is about 0.577, so the top
    // edge at z = 10 lies 5.77 above the centre.
    const Vector3 viewPoint(ndcX * tanHalf * aspect() * screen.z, ndcY * tanHalf * screen.z, screen.z);
    return transform().position() + transform().rotation() * viewPoint;
}

}  // namespace engine
