/*
 * Lets the overlay time itself out: Start draws a limit between 0.01 and 0.02 seconds, and Update
 * adds up frame time until it is passed.
 */
#include "game/core/LoadingScreen.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace game {

void LoadingScreen::Awake() {
    engine::DontDestroyOnLoad(&gameObject());
    engine::Transform& t = transform();
    if (t.childCount() > 0) {
        const int shown = engine::Random::Range(0, t.childCount());
        for (int i = 0; i < t.childCount(); ++i) t.GetChild(i)->gameObject().SetActive(i == shown);
    }
    timer = 0.0f;
}

void LoadingScreen::Start() {
    loadingTime = engine::Random::Range(0.01f, 0.02f);
}

void LoadingScreen::Update() {
    // Unscaled time, so a paused or slowed game clock cannot hold the overlay up.
    timer += engine::Time::unscaledDeltaTime();
    if (timer > loadingTime) engine::Destroy(&gameObject());
}

}  // namespace game
