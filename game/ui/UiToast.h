#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {
class Text;
}

namespace game {

// A short message at the bottom of the screen for a few seconds of real time, so it also goes
// away while play is paused. A new message replaces the one showing and starts its own time. It
// has its own canvas above the dialogs' and lets every touch through. The text is "<name>Message".
class UiToast : public engine::Component {
public:
    static constexpr int kSortOrder = 110;
    static constexpr float kDefaultSeconds = 2.5f;

    // Built hidden.
    static UiToast* Create(const std::string& name = "Toast", int sortOrder = kSortOrder);

    void Show(std::string_view message, float seconds = kDefaultSeconds);
    void Hide();
    bool IsShowing() const;
    std::string_view Message() const;

    void Update() override;

private:
    engine::Ref<engine::Text> label;
    engine::Ticks shownAt = 0;  // real time
    engine::Ticks duration = 0;
};

}  // namespace game
