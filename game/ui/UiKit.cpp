/*
 * Builds UI objects from shared pieces. Place gives a new object its rectangle, Panel and Label
 * add an image or a text to it, and Banner and Button are each a Panel with a Label inside. The
 * builders return the new object or its main component, so callers can go on adjusting it. The
 * helpers at the end work on controls that already exist.
 */
#include "game/ui/UiKit.h"

#include <algorithm>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game::UiKit {

namespace {
// With equal anchors the offsets alone give the size; with anchors {0, 0} and {1, 1} the rectangle
// follows its parent and the offsets act as margins.
engine::RectTransform* Place(engine::GameObject& go, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                             engine::Vector2 offsetMin, engine::Vector2 offsetMax) {
    auto* rect = go.AddComponent<engine::RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetOffsetMin(offsetMin);
    rect->SetOffsetMax(offsetMax);
    return rect;
}
}  // namespace

engine::GameObject* Canvas(const std::string& name, int sortOrder, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    Place(*go, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    go->AddComponent<engine::Canvas>()->sortOrder = sortOrder;
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    scaler->SetReferenceResolution({1280.0f, 720.0f});
    scaler->SetMatchWidthOrHeight(0.5f);
    return go;
}

engine::Image* Panel(engine::Transform& parent, const std::string& name, engine::Vector2 anchorMin,
                     engine::Vector2 anchorMax, engine::Vector4 color, float cornerRadius,
                     engine::Vector2 offsetMin, engine::Vector2 offsetMax) {
    engine::GameObject* go = engine::GameObject::Create(name, &parent);
    Place(*go, anchorMin, anchorMax, offsetMin, offsetMax);
    auto* image = go->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetCornerRadius(cornerRadius);
    return image;
}

engine::Text* Label(engine::Transform& parent, const std::string& name, const std::string& text, float size,
                    engine::Vector4 color, engine::TextAnchor alignment, engine::Vector2 anchorMin,
                    engine::Vector2 anchorMax) {
    engine::GameObject* go = engine::GameObject::Create(name, &parent);
    Place(*go, anchorMin, anchorMax, {0, 0}, {0, 0});
    auto* label = go->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(alignment);
    return label;
}

engine::Text* Banner(engine::Transform& parent, const std::string& name, const std::string& text, float size,
                     engine::Vector4 textColor, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                     engine::Vector4 backing) {
    engine::Image* panel = Panel(parent, name, anchorMin, anchorMax, backing, 14.0f);
    // A message never catches the finger meant for the pitch under it.
    panel->SetRaycastTarget(false);
    engine::Text* label =
        Label(panel->transform(), name + "Text", text, size, textColor, engine::TextAnchor::MiddleCenter);
    // Offsets point inward, positive at the lower left and negative at the upper right, leaving 16
    // units at each side and 6 above and below.
    label->rectTransform()->SetOffsetMin({16, 6});
    label->rectTransform()->SetOffsetMax({-16, -6});
    return label;
}

engine::Button* Button(engine::Transform& parent, const std::string& name, const std::string& label,
                       engine::Vector2 center, engine::Vector2 size, engine::Vector4 color,
                       std::function<void()> onClick) {
    // Both anchors are `center`, so the button keeps its size whatever the parent's: 220 by 72
    // spans -110 to 110 and -36 to 36 around that point. A radius of half the height rounds the
    // ends fully.
    engine::Image* face =
        Panel(parent, name, center, center, color, size.y * 0.5f, -size * 0.5f, size * 0.5f);
    auto* button = face->gameObject().AddComponent<engine::Button>();
    button->targetGraphic = face;
    if (onClick) button->onClick.AddListener(std::move(onClick));
    // The channel sum picks a readable label colour, ignoring alpha: kPitch adds up to 0.93 and
    // gets white text, kGold to 1.85 and gets navy.
    const bool dark = color.x + color.y + color.z < 1.5f;
    engine::Text* text = Label(face->transform(), name + "Label", label, size.y * 0.42f,
                               dark ? kWhite : kNavy, engine::TextAnchor::MiddleCenter);
    text->SetBold(true);
    return button;
}

void ShrinkToFit(engine::Text& label, int minSize) {
    label.SetResizeTextForBestFit(true);
    // The upper limit is the font size at this moment, so set the font size before calling. The
    // cast drops the fraction: 30.24 becomes 30.
    label.SetResizeTextMaxSize(static_cast<int>(label.fontSize()));
    // Capped so the range is never inverted: a size 14 label with minSize 18 gets 14 for both
    // limits.
    label.SetResizeTextMinSize(std::min(minSize, label.resizeTextMaxSize()));
}

void ShrinkToLine(engine::Text& label, int minSize) {
    ShrinkToFit(label, minSize);
    label.SetHorizontalOverflow(engine::Text::HorizontalOverflow::Overflow);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

std::string Decimal(float value) {
    // Default stream formatting is what drops the zeros; std::to_string would turn 12.5 into
    // 12.500000.
    std::ostringstream out;
    out << value;
    return out.str();
}

void Write(const engine::Ref<engine::Text>& label, std::string_view text) {
    // The comparison uses the view, so a string is built only when the text differs.
    if (label && label->text() != text) label->SetText(std::string(text));
}

}  // namespace game::UiKit
