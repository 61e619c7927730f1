#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace uitest {

// A fresh headless engine per test with a 1280x720 screen, restored afterwards.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        engine::Log::SetQuiet(true);
        engine::Screen::SetSize(1280, 720, 96.0f);
    }
    ~UiFixture() override {
        engine::Screen::SetSize(1280, 720, 96.0f);
        engine::Log::SetQuiet(false);
    }

    // Centre of a named object's rectangle on screen.
    static engine::Vector2 CenterOf(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        EXPECT_NE(go, nullptr) << name;
        return go ? go->GetComponent<engine::RectTransform>()->GetWorldRect().center()
                  : engine::Vector2(0.0f);
    }

    // Presses at from, moves in steps (one frame each) to to, and lifts there.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 6) {
        engine::Input::InjectTouch(0, engine::PointerAction::Down, from);
        eng.Step(1);
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            engine::Input::InjectTouch(0, engine::PointerAction::Move, from + (to - from) * t);
            eng.Step(1);
        }
        engine::Input::InjectTouch(0, engine::PointerAction::Up, to);
        eng.Step(1);
    }

    engine::Engine eng{engine::EngineSettings{.headless = true, .seed = 1, .seeded = true}};
};

}  // namespace uitest
