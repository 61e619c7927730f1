#pragma once

namespace engine {

class GameObject;

// A subsystem plugged into the frame: physics, animation, cameras, rendering, audio.
// The engine calls these at fixed points of the frame order; each does nothing by default.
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

}  // namespace engine
