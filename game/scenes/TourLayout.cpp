#include "game/scenes/TourLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/FlagGraphic.h"
#include "game/ui/UiKit.h"

namespace game {

using engine::TextAnchor;
using engine::Vector2;

engine::Image* TourLayout::Screen(engine::Transform& root, const std::string& name, const std::string& title,
                                  engine::Ref<engine::Text>* titleOut) {
    engine::Image* screen = UiKit::Panel(root, name, {0, 0}, {1, 1}, UiKit::kNavy);
    engine::Transform& t = screen->transform();
    UiKit::Panel(t, name + "Pitch", {0, 0}, {1, 0.08f}, UiKit::kPitch)->SetRaycastTarget(false);
    UiKit::Panel(t, name + "Line", {0, 0.08f}, {1, 0.086f}, {1, 1, 1, 0.5f})->SetRaycastTarget(false);
    engine::Text* heading = UiKit::Label(t, name + "Title", title, 40, UiKit::kWhite,
                                         TextAnchor::MiddleCenter, {0.2f, 0.88f}, {0.8f, 0.99f});
    heading->SetBold(true);
    if (titleOut) *titleOut = heading;
    return screen;
}

FlagGraphic* TourLayout::Flag(engine::Transform& parent, const std::string& name, Vector2 anchor,
                              Vector2 size, Vector2 offset) {
    UiKit::Panel(parent, name + "Frame", anchor, anchor, {0, 0, 0, 0.45f}, 4.0f, offset - size * 0.5f - 3.0f,
                 offset + size * 0.5f + 3.0f)
        ->SetRaycastTarget(false);
    engine::Image* holder = UiKit::Panel(parent, name, anchor, anchor, {0, 0, 0, 0}, 0.0f,
                                         offset - size * 0.5f, offset + size * 0.5f);
    holder->SetRaycastTarget(false);
    return holder->gameObject().AddComponent<FlagGraphic>();
}

engine::Image* TourLayout::Badge(engine::Transform& parent, const std::string& name, Vector2 anchor,
                                 Vector2 size, bool flagRight, engine::Ref<engine::Text>& nameOut,
                                 engine::Ref<FlagGraphic>& flagOut, Vector2 offset) {
    engine::Image* slot = UiKit::Panel(parent, name, anchor, anchor, UiKit::kSlate, 8.0f,
                                       offset - size * 0.5f, offset + size * 0.5f);
    slot->SetRaycastTarget(false);
    const float flagHeight = size.y - 12.0f;
    const Vector2 flag{flagHeight * 1.5f, flagHeight};
    const float flagX =
        flagRight ? size.x * 0.5f - 8.0f - flag.x * 0.5f : -size.x * 0.5f + 8.0f + flag.x * 0.5f;
    flagOut = Flag(slot->transform(), name + "Flag", {0.5f, 0.5f}, flag, {flagX, 0});
    engine::Text* label = UiKit::Label(slot->transform(), name + "Name", "", size.y * 0.5f, UiKit::kWhite,
                                       flagRight ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft);
    auto* rect = label->GetComponent<engine::RectTransform>();
    const float inset = flag.x + 16.0f;
    rect->SetOffsetMin({flagRight ? 8.0f : inset, 0});
    rect->SetOffsetMax({flagRight ? -inset : -8.0f, 0});
    label->SetBold(true);
    UiKit::ShrinkToFit(*label, static_cast<int>(size.y * 0.3f));
    nameOut = label;
    return slot;
}

}  // namespace game
