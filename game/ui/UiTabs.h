#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Button;
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

// A bar of tab buttons over a stack of pages, one page shown at a time (the career hub's panels,
// the match screen's squads and feed). Optional arrow buttons at the bar's ends step through the
// tabs and wrap around. Buttons are "<name>Tab<i>", pages "<name>Page<i>", arrows
// "<name>Previous" and "<name>Next".
class UiTabs : public engine::Component {
public:
    static constexpr float kBarHeight = 56.0f;
    static constexpr float kArrowWidth = 64.0f;
    static constexpr float kGap = 6.0f;

    // The newly shown page's index, after it is shown.
    engine::UiEvent<int> onSelected;

    static UiTabs* Create(engine::Transform& parent, const std::string& name, bool arrows = true);
    // index moved into 0..count-1 as the arrows step (-1 with no tabs).
    static int Wrap(int index, int count);

    // Adds a tab and returns its page, which fills the space under the bar. The first tab added
    // is selected, without a call back.
    engine::RectTransform* AddTab(const std::string& title);
    int TabCount() const { return static_cast<int>(pages.size()); }
    int Selected() const { return selected; }
    // Shows that page only and calls back; out of range or already shown does nothing.
    void Select(int index);
    void Next() { Select(Wrap(selected + 1, TabCount())); }
    void Previous() { Select(Wrap(selected - 1, TabCount())); }
    engine::RectTransform* Page(int index) const;
    engine::Button* TabButton(int index) const;

private:
    void Paint(int index) const;

    engine::Ref<engine::RectTransform> strip;
    engine::Ref<engine::RectTransform> pageArea;
    std::vector<engine::Ref<engine::Button>> buttons;
    std::vector<engine::Ref<engine::RectTransform>> pages;
    int selected = -1;
};

}  // namespace game
