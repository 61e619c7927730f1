#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// Turns the first finger into UI pointer events: enter/exit, down/up/click, drag with a threshold,
// and drop. Runs in Update on unscaled time, so menus work while the game is paused. Other fingers
// are left to the game. One per engine; when canvases exist and no scene made one, one is created
// at the start of the next frame and kept across scene loads.
class EventSystem : public Component {
public:
    // The live event system, or null.
    static EventSystem* current;

    // Movement in pixels before a press becomes a drag, at 160 dpi; scaled up on denser screens.
    float dragThreshold = 10.0f;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Creates one (kept across scene loads) when there is none.
    static EventSystem* EnsureExists();

    // True while the UI's finger (the first finger down) is over a graphic that catches touches,
    // so game code can ignore touches meant for the UI. False with no finger down.
    static bool IsPointerOverGameObject();
    // An active UI object with this name (see UiQuery::FindByName).
    static GameObject* Find(std::string_view name);

    // The drag threshold in pixels on this screen.
    float ScaledDragThreshold() const;
    // The pointer as handlers last saw it (meaningful while a finger is down).
    const PointerEventData& Pointer() const { return pointer; }
    bool IsPointerDown() const { return trackedFinger >= 0; }

    // The first object, from this one up through its parents, with an enabled component implementing H.
    template <class H>
    static GameObject* GetEventHandler(GameObject* from) {
        for (GameObject* go = from; go;
             go = go->transform().parent() ? &go->transform().parent()->gameObject() : nullptr) {
            if (HasHandler<H>(*go)) return go;
        }
        return nullptr;
    }
    template <class H>
    static bool HasHandler(const GameObject& go) {
        for (const auto& c : go.Components()) {
            if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return true;
        }
        return false;
    }
    // Calls fn on every enabled component of target implementing H; false when there was none.
    template <class H, class Fn>
    static bool Execute(GameObject* target, Fn&& fn) {
        if (!target || target->IsDestroyed()) return false;
        bool any = false;
        // Handlers may add components; index so growth is safe.
        for (size_t i = 0; i < target->Components().size(); ++i) {
            Component* c = target->Components()[i].get();
            if (auto* h = dynamic_cast<H*>(c); h && c->isActiveAndEnabled()) {
                fn(*h);
                any = true;
            }
        }
        return any;
    }

private:
    void Press(Vector2 position);
    void Move(Vector2 position);
    void Release(Vector2 position, bool canceled);
    void UpdateHover(GameObject* newEnter);
    void ExitAll();

    PointerEventData pointer;
    int trackedFinger = -1;
    std::vector<Ref<GameObject>> hovered;
};

// Shorthand for game code.
inline bool IsPointerOverUI() {
    return EventSystem::IsPointerOverGameObject();
}

}  // namespace engine
