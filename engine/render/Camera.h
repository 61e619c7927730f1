#pragma once

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

#include <vector>

namespace engine {

enum class CameraClear {
    SolidColor,  // background colour and depth
    Depth,       // depth only: draws over the cameras before it
    Nothing,
};

// A view into the scene. Positions on screen are pixels from the bottom-left corner.
class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Vector4 backgroundColor{0.05f, 0.07f, 0.12f, 1.0f};
    int depth = 0;  // higher draws later, on top
    CameraClear clearFlags = CameraClear::SolidColor;
    unsigned cullingMask = ~0u;  // bit n set: objects on layer n are drawn

    // The camera tagged "MainCamera", else the first enabled camera.
    static Camera* main();
    // Every enabled camera, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

    float aspect() const;
    Matrix4 projectionMatrix() const;
    Matrix4 worldToCameraMatrix() const;
    Ray ScreenPointToRay(const Vector2& screenPixels) const;
    // x, y in pixels from the bottom-left; z the distance in front of the camera (negative behind).
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // The point at distance z in front of the camera under the screen point.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
