/*
 * Paints a flag as a stack of coloured panels under one fixed rectangle. Create makes the
 * invisible holder; SetDesign and SetUnknown each clear the old shapes before adding new ones.
 * Shapes are placed by anchors, as fractions of the rectangle with x from the hoist and y from the
 * bottom. Later shapes cover earlier ones, so the field goes down first. The size in canvas units
 * matters only for the disc's corner radius and the number of diagonal steps.
 */
#include "game/ui/FlagGraphic.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/UiKit.h"

namespace game {

using engine::Vector2;
using engine::Vector4;

FlagGraphic* FlagGraphic::Create(engine::Transform& parent, const std::string& name, Vector2 anchor, Vector2 size,
                                 Vector2 offset) {
    // Both anchors are the same point, so the offsets alone set the size: 120 by 80 with no offset
    // runs from (-60, -40) to (60, 40).
    engine::Image* holder =
        UiKit::Panel(parent, name, anchor, anchor, {0, 0, 0, 0}, 0.0f, offset - size * 0.5f, offset + size * 0.5f);
    holder->SetRaycastTarget(false);
    return holder->gameObject().AddComponent<FlagGraphic>();
}

void FlagGraphic::Clear() {
    // Destroyed at the end of the frame; hide them now so the new shapes are the only ones drawn.
    const std::vector<engine::Transform*> children = transform().Children();
    for (engine::Transform* child : children) {
        // A second repaint in the same frame still finds the children that the first one
        // destroyed.
        if (child->gameObject().IsDestroyed()) continue;
        child->gameObject().SetActive(false);
        engine::Destroy(&child->gameObject());
    }
}

void FlagGraphic::Shape(Vector2 anchorMin, Vector2 anchorMax, Vector4 color, float radius) {
    // The count includes old shapes waiting to be destroyed, so numbering after a repaint need not
    // start at 0.
    const std::string name = "FlagPart" + std::to_string(transform().childCount());
    engine::Image* part = UiKit::Panel(transform(), name, anchorMin, anchorMax, color, radius);
    part->SetRaycastTarget(false);
}

void FlagGraphic::SetDesign(const FlagDesign& flag, Vector2 size) {
    design = flag;
    Clear();
    const auto& colors = flag.colors;
    // Besides giving a plain white flag, this return protects colors[0] and colors.back() below,
    // which need at least one colour.
    if (colors.empty()) {
        Shape({0, 0}, {1, 1}, UiKit::kWhite);
        return;
    }
    const int count = static_cast<int>(colors.size());
    const Vector4 field = colors[0];
    // With a single colour the index falls back to 0, so second equals the field and the pattern
    // vanishes into it instead of reading past the end.
    const Vector4 second = colors[static_cast<size_t>(std::min(1, count - 1))];
    const Vector4 last = colors.back();
    // Widths below are given in flag heights and divided by the aspect to become fractions of the
    // width. At an aspect of 1.5, a bar 0.2 high is matched by an upright 0.133 wide.
    const float k = FlagDesign::kAspect;
    switch (flag.pattern) {
        case FlagDesign::Pattern::HorizontalStripes:
            for (int i = 0; i < count; ++i) {
                // Colours run from the top.
                const float top = 1.0f - static_cast<float>(i) / static_cast<float>(count);
                // The same expression gives the next stripe's top, so neighbours meet without a
                // gap. Of three stripes, the first fills 0.667 to 1 and the last 0 to 0.333.
                const float bottom = 1.0f - static_cast<float>(i + 1) / static_cast<float>(count);
                Shape({0, bottom}, {1, top}, colors[static_cast<size_t>(i)]);
            }
            break;
        case FlagDesign::Pattern::VerticalStripes:
            for (int i = 0; i < count; ++i) {
                Shape({static_cast<float>(i) / static_cast<float>(count), 0},
                      {static_cast<float>(i + 1) / static_cast<float>(count), 1},
                      colors[static_cast<size_t>(i)]);
            }
            break;
        case FlagDesign::Pattern::Cross:
            // Set toward the hoist, as FlagDesign::ColorAt paints it.
            Shape({0, 0}, {1, 1}, field);
            Shape({0.5f / k, 0}, {0.7f / k, 1}, second);
            Shape({0, 0.4f}, {1, 0.6f}, second);
            if (count >= 3) {
                // Half as wide as the arm beneath, leaving 0.05 of the second colour showing on
                // either side.
                Shape({0.55f / k, 0}, {0.65f / k, 1}, colors[2]);
                Shape({0, 0.45f}, {1, 0.55f}, colors[2]);
            }
            break;
        case FlagDesign::Pattern::Disc: {
            Shape({0, 0}, {1, 1}, field);
            // The disc's box is 0.6 of the height, so a corner radius of half that rounds it into
            // a circle: at 100 high, a box of 60 with radius 30.
            const float outer = 0.3f * size.y;
            Shape({0.5f - 0.3f / k, 0.2f}, {0.5f + 0.3f / k, 0.8f}, second, outer);
            if (count >= 3)
                Shape({0.5f - 0.15f / k, 0.35f}, {0.5f + 0.15f / k, 0.65f}, colors[2], outer * 0.5f);
            break;
        }
        case FlagDesign::Pattern::Diagonal: {
            // From the bottom of the hoist to the top of the fly: below the line is the last colour,
            // with a middle colour as a band along the line. Drawn in narrow upright steps.
            Shape({0, 0}, {1, 1}, field);
            // Zero with one or two colours, which leaves the band out altogether.
            const float band = count >= 3 ? 0.15f : 0.0f;
            // About one step per four canvas units, so big flags stay smooth.
            const int steps = std::max(kDiagonalSteps, static_cast<int>(size.x / 4.0f));
            for (int i = 0; i < steps; ++i) {
                const float u0 = static_cast<float>(i) / static_cast<float>(steps);
                const float u1 = static_cast<float>(i + 1) / static_cast<float>(steps);
                // The diagonal's height at the middle of the step. For step 9 of 18, u is about
                // 0.528: the last colour fills up to 0.378 and the band runs from there to 0.678.
                const float u = 0.5f * (u0 + u1);
                // Near the hoist the band reaches the bottom edge, and a shape below it would have
                // no height or a negative one.
                if (u - band > 0.0f) Shape({u0, 0}, {u1, u - band}, last);
                if (band > 0.0f)
                    Shape({u0, std::max(0.0f, u - band)}, {u1, std::min(1.0f, u + band)}, second);
            }
            break;
        }
    }
}

void FlagGraphic::SetUnknown() {
    // Reset, so that design does not go on naming the colours of the flag shown before.
    design = FlagDesign{};
    Clear();
    Shape({0, 0}, {1, 1}, UiKit::kNavyGlass);
    engine::Text* mark = UiKit::Label(transform(), "FlagPartUnknown", "<b>?</b>", 64, UiKit::kGold,
                                      engine::TextAnchor::MiddleCenter);
    mark->SetBold(true);
}

}  // namespace game
