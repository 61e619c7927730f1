/*
 * Builds a bar of tab buttons over a stack of pages and keeps the shown page, the selected index
 * and the button colours in step. Create makes the two containers, then AddTab puts a page in one
 * and a button in the other under the same index. Taps on tabs and arrows go through Select, which
 * swaps the pages, repaints the two buttons concerned and fires the event last.
 */
#include "game/ui/UiTabs.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ui/UiKit.h"

namespace game {

// The remainder of a negative number is negative in C++, so count is added before a second
// remainder. With 4 tabs, index -1 gives -1, then 3; index 4 gives 0, then 4, then 0.
int UiTabs::Wrap(int index, int count) {
    if (count <= 0) return -1;
    return ((index % count) + count) % count;
}

UiTabs* UiTabs::Create(engine::Transform& parent, const std::string& name, bool arrows) {
    engine::RectTransform* root = engine::UiFactory::CreateRect(name, &parent);
    auto* tabs = root->gameObject().AddComponent<UiTabs>();
    // The button callbacks hold this Ref and test it before each call, instead of keeping the bare
    // pointer.
    engine::Ref<UiTabs> self = tabs;

    engine::RectTransform* bar = engine::UiFactory::CreateRect(name + "Bar", &root->transform());
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetPivot({0.5f, 1.0f});
    bar->SetAnchoredPosition({0, 0});
    bar->SetSizeDelta({0, kBarHeight});
    engine::RectTransform* strip = engine::UiFactory::CreateRect(name + "Strip", &bar->transform());
    strip->Stretch();
    if (arrows) {
        const engine::Vector2 size{kArrowWidth, kBarHeight};
        engine::Button* previous = UiKit::Button(bar->transform(), name + "Previous", "<", {0.0f, 0.5f}, size,
                                                 UiKit::kSlate, [self] {
                                                     if (self) self->Previous();
                                                 });
        previous->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.5f * kArrowWidth, 0.0f});
        engine::Button* next =
            UiKit::Button(bar->transform(), name + "Next", ">", {1.0f, 0.5f}, size, UiKit::kSlate, [self] {
                if (self) self->Next();
            });
        next->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-0.5f * kArrowWidth, 0.0f});
        // The tabs give up 70 units at each end, the arrow's 64 and a gap of 6.
        strip->SetOffsetMin({kArrowWidth + kGap, 0});
        strip->SetOffsetMax({-(kArrowWidth + kGap), 0});
    }
    tabs->strip = strip;

    engine::RectTransform* pageArea = engine::UiFactory::CreateRect(name + "Pages", &root->transform());
    pageArea->Stretch();
    pageArea->SetOffsetMax({0, -(kBarHeight + kGap)});
    tabs->pageArea = pageArea;
    return tabs;
}

engine::RectTransform* UiTabs::AddTab(const std::string& title) {
    if (!strip || !pageArea) return nullptr;
    // Taken before the page is pushed, so it is the new tab's position in both lists and the
    // number in both names.
    const int index = TabCount();
    const std::string& base = name();
    engine::RectTransform* page =
        engine::UiFactory::CreateRect(base + "Page" + std::to_string(index), &pageArea->transform());
    page->Stretch();
    page->gameObject().SetActive(index == 0);
    pages.push_back(page);

    engine::Ref<UiTabs> self = this;
    buttons.push_back(UiKit::Button(strip->transform(), base + "Tab" + std::to_string(index), title,
                                    {0.5f, 0.5f}, {100.0f, kBarHeight}, UiKit::kSlate, [self, index] {
                                        if (self) self->Select(index);
                                    }));
    // The tabs share the strip evenly, so every button is placed again.
    const float count = static_cast<float>(TabCount());
    // With 4 tabs, tab 1 runs from 0.25 to 0.5 of the strip.
    for (int i = 0; i < TabCount(); ++i) {
        engine::Button* button = buttons[static_cast<size_t>(i)].Get();
        if (!button) continue;
        auto* rt = button->GetComponent<engine::RectTransform>();
        rt->SetAnchors({static_cast<float>(i) / count, 0.0f}, {static_cast<float>(i + 1) / count, 1.0f});
        rt->SetAnchoredPosition({0, 0});
        // Anchors already give the width, so the negative size trims 6 units from it to part
        // neighbouring buttons.
        rt->SetSizeDelta({-kGap, 0});
    }
    if (index == 0) selected = 0;
    Paint(index);
    return page;
}

void UiTabs::Select(int index) {
    // This also refuses the -1 that Wrap gives without tabs, and makes the arrows do nothing when
    // there is a single tab.
    if (index < 0 || index >= TabCount() || index == selected) return;
    const int old = selected;
    // Must change before the Paint calls, which compare against it to choose colours; listeners
    // also read the new value through Selected.
    selected = index;
    if (engine::RectTransform* page = Page(old)) page->gameObject().SetActive(false);
    if (engine::RectTransform* page = Page(index)) page->gameObject().SetActive(true);
    Paint(old);
    Paint(index);
    onSelected.Invoke(index);
}

engine::RectTransform* UiTabs::Page(int index) const {
    if (index < 0 || index >= TabCount()) return nullptr;
    return pages[static_cast<size_t>(index)].Get();
}

engine::Button* UiTabs::TabButton(int index) const {
    if (index < 0 || index >= TabCount()) return nullptr;
    return buttons[static_cast<size_t>(index)].Get();
}

// Colours one button from whether its index is the selected one, so after a change both the old
// and the new index need a call.
void UiTabs::Paint(int index) const {
    engine::Button* button = TabButton(index);
    if (!button) return;
    const bool shown = index == selected;
    if (auto* face = button->GetComponent<engine::Image>())
        face->SetColor(shown ? UiKit::kGold : UiKit::kSlate);
    if (auto* label = button->GetComponentInChildren<engine::Text>())
        label->SetColor(shown ? UiKit::kNavy : UiKit::kWhite);
}

}  // namespace game
