#pragma once

#include <concepts>

namespace engine {

class GameObject;

// Where a system runs in the frame (Engine::Frame): every pass over the systems, each hook below,
// visits them in this order whatever order they were made in; systems of one place keep the order
// they were added. The frame is
//   1. input  2. fixed steps  3. Start, Update  4. routines and delayed calls  5. animation
//   6. LateUpdate, camera brain  7. render, destroys, scene load
// so a system that reads what another moves sits after it.
enum class SystemPlace {
    Physics,    // 2: the world steps inside each fixed step
    Ui,         // 3: canvases, and the EventSystem that dispatches pointer events in Update
    Animation,  // 5: animators advance by scaled time
    Camera,     // 6: virtual cameras follow and the brains pick the live one
    Audio,      // 6: after the cameras, so the listener hears from where the camera ended up
    Render,     // 7: draws the frame as it finally stands
    Storage,    // 1 and 7: files written by a worker; their errors are told at the start of a frame
};

// A subsystem plugged into the frame: physics, animation, cameras, rendering, audio.
// The engine calls these at fixed points of the frame order; each does nothing by default.
// Every system class declares its place: static constexpr SystemPlace kPlace.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;

    // After input is read, before fixed steps.
    virtual void BeginFrame() {}
    // Inside each fixed step, after every FixedUpdate: step the world and dispatch contacts.
    virtual void FixedStep(float) {}
    // After routines and delayed calls: advance animation by scaled time.
    virtual void Animate(float) {}
    // After LateUpdate: camera brain.
    virtual void AfterLateUpdate() {}
    // Drawing; skipped headless.
    virtual void Render() {}
    // After destroys and a scene load.
    virtual void EndFrame() {}
    // Before the current scene is unloaded for another.
    virtual void BeforeSceneLoad() {}
    // After every component has heard that the app went to the background (true) or came back.
    virtual void OnApplicationPause(bool) {}
    // An object is about to be freed; drop anything that points at it.
    virtual void OnGameObjectDestroyed(GameObject&) {}
};

template <class T>
concept PlacedSystem = std::derived_from<T, EngineSystem> && requires {
    { T::kPlace } -> std::convertible_to<SystemPlace>;
};

}  // namespace engine
