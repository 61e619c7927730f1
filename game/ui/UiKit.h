#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/MathTypes.h"
#include "engine/ui/TextLayout.h"

#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

// The game's look in one place: colours and builders for the screens made in code.
namespace UiKit {

// Night-stadium palette.
inline const engine::Vector4 kNavy{0.04f, 0.08f, 0.18f, 1.0f};
inline const engine::Vector4 kNavyGlass{0.04f, 0.08f, 0.18f, 0.88f};
inline const engine::Vector4 kPitch{0.11f, 0.55f, 0.27f, 1.0f};
inline const engine::Vector4 kGold{0.98f, 0.74f, 0.13f, 1.0f};
inline const engine::Vector4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline const engine::Vector4 kMist{0.78f, 0.84f, 0.93f, 1.0f};
inline const engine::Vector4 kRed{0.86f, 0.2f, 0.22f, 1.0f};
// A booking, on the overlays and the match's timeline.
inline const engine::Vector4 kCardYellow{0.98f, 0.86f, 0.16f, 1.0f};
// Rows, tabs and bars that sit on the navy panels.
inline const engine::Vector4 kSlate{0.12f, 0.19f, 0.33f, 1.0f};
// Dims the screen behind a modal panel.
inline const engine::Vector4 kShade{0.0f, 0.02f, 0.06f, 0.6f};

// A screen-filling canvas that scales from the 1280x720 reference, halfway between width and height.
engine::GameObject* Canvas(const std::string& name, int sortOrder, engine::Transform* parent = nullptr);
// A rectangle anchored in its parent; offsets are canvas units from the anchors.
engine::Image* Panel(engine::Transform& parent, const std::string& name, engine::Vector2 anchorMin,
                     engine::Vector2 anchorMax, engine::Vector4 color, float cornerRadius = 0.0f,
                     engine::Vector2 offsetMin = {0, 0}, engine::Vector2 offsetMax = {0, 0});
engine::Text* Label(engine::Transform& parent, const std::string& name, const std::string& text, float size,
                    engine::Vector4 color, engine::TextAnchor alignment, engine::Vector2 anchorMin = {0, 0},
                    engine::Vector2 anchorMax = {1, 1});
// A message on its own rounded backing, so it reads over the crowd and the goal; the label fills
// the backing less a margin. Show and hide the backing (the label's parent).
engine::Text* Banner(engine::Transform& parent, const std::string& name, const std::string& text, float size,
                     engine::Vector4 textColor, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                     engine::Vector4 backing = kNavyGlass);
// A big, touch-friendly rounded button with a centred label.
engine::Button* Button(engine::Transform& parent, const std::string& name, const std::string& label,
                       engine::Vector2 center, engine::Vector2 size, engine::Vector4 color,
                       std::function<void()> onClick);

// Lets a label shrink from its font size down to minSize so its text fits its rectangle.
void ShrinkToFit(engine::Text& label, int minSize);
// The same for a label that must stay on one line: it shrinks to its width instead of wrapping.
void ShrinkToLine(engine::Text& label, int minSize);

// Null-safe setters for the screens' references: a missing control is simply skipped. Write leaves
// a label that already reads the text untouched, so rewriting an unchanged value costs nothing.
void Show(const engine::Ref<engine::GameObject>& object, bool shown);
// A designer's number as typed: 12.5, 9, 17.25 (six significant digits, no trailing zeros).
std::string Decimal(float value);
void Write(const engine::Ref<engine::Text>& label, std::string_view text);

}  // namespace UiKit
}  // namespace game
