/*
 * Looks for layout faults on the current screen: labels that wrap, are cut or leave the screen,
 * and panels that overlap. Faults goes through the root canvases from back to front, checks each
 * visible label, and traces each item up to its panel, which it compares with the panels already
 * met. Rectangles are in screen pixels but text layouts are in canvas units, so layout sizes are
 * multiplied by the canvas's scale before the two are compared.
 */
#include "tests/game/scenes/ScreenCheck.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game::test {

namespace {

using engine::Rect;

constexpr float kTolerance = 1.0f;  // pixels

std::string Describe(const Rect& r) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "[%.0f,%.0f %.0fx%.0f]", r.x, r.y, r.width, r.height);
    return buffer;
}

// Measures only the part on screen, so a rectangle larger than the screen counts too. At 1280 by
// 720 it must cover at least 893,952 of the 921,600 pixels.
bool FillsScreen(const Rect& r) {
    const Rect screen{0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    const Rect on = r.Intersect(screen);
    return on.width * on.height >= 0.97f * screen.width * screen.height;
}

Rect WorldRect(const engine::GameObject& object) {
    const auto* rect = object.GetComponent<engine::RectTransform>();
    return rect ? rect->GetWorldRect() : Rect{};
}

// Where a label's glyphs are, rather than its whole rectangle.
Rect InkRect(const engine::Text& label, const Rect& box, float scale) {
    // The layout works in canvas units, so the box is divided by scale going in and the offsets
    // are multiplied coming out. At scale 2, a box of 400 pixels is 200 units, and an offset of 50
    // units is 100 pixels.
    const engine::TextLayout& layout = label.Layout();
    // Start the wrong way round so that the first line sets both; with no lines the width below is
    // held at zero.
    float left = box.width, right = 0.0f;
    for (const engine::TextLine& line : layout.lines) {
        const float x = layout.LineOffsetX(line, label.alignment(), box.width / scale) * scale;
        left = std::min(left, x);
        right = std::max(right, x + line.width * scale);
    }
    const float top = layout.TopOffset(label.alignment(), box.height / scale) * scale;
    const float height = layout.height * scale;
    // The y axis points up while the top offset runs down from the box's upper edge. With yMax
    // 100, an offset of 20 and a height of 30, the ink starts at y 50.
    return Rect{box.x + left, box.yMax() - top - height, std::max(0.0f, right - left), height};
}

std::string Name(const engine::GameObject& object) {
    const engine::Transform* parent = object.transform().parent();
    return parent ? parent->gameObject().name + "/" + object.name : object.name;
}

void CheckLabel(const engine::Text& label, const Rect& box, float scale, std::vector<std::string>& faults) {
    if (label.text().empty()) return;
    const engine::TextLayout& layout = label.Layout();
    // Line breaks in the text itself are allowed: "A\nB" counts as two lines, and only a third
    // would mean wrapping.
    const size_t written = static_cast<size_t>(std::count(label.text().begin(), label.text().end(), '\n')) + 1;
    const std::string who = "label " + Name(label.gameObject()) + " '" + label.text() + "'";
    if (layout.lines.size() > written) faults.push_back(who + " wraps onto " + std::to_string(layout.lines.size()) + " lines");
    if (layout.truncated || layout.brokeWords) faults.push_back(who + " is cut");
    if (layout.width * scale > box.width + kTolerance) faults.push_back(who + " is wider than its rectangle");
    const Rect ink = InkRect(label, box, scale);
    const Rect screen{0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    const Rect on = ink.Intersect(screen);
    // Clipping to the screen shrinks the ink if any of it lies outside; up to a pixel is let pass.
    if (on.width < ink.width - kTolerance || on.height < ink.height - kTolerance)
        faults.push_back(who + " runs off the screen " + Describe(ink));
}

// The object tells whether a panel was already met, and the rect is what later panels are compared
// with.
struct Panel {
    const engine::GameObject* object;
    Rect rect;
};

}  // namespace

std::vector<std::string> ScreenCheck::Faults() {
    engine::Canvas::ForceUpdateCanvases();
    std::vector<engine::Canvas*> canvases;
    for (engine::Canvas* canvas : engine::FindObjectsOfType<engine::Canvas>()) {
        if (canvas->isRootCanvas() && canvas->gameObject().activeInHierarchy()) canvases.push_back(canvas);
    }
    // Later items are taken to lie on top of earlier ones, so canvases must come in drawing order.
    // The stable sort keeps canvases of equal order as they were found.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const engine::Canvas* a, const engine::Canvas* b) { return a->sortOrder < b->sortOrder; });

    std::vector<std::string> faults;
    // Kept across canvases, so a panel is also compared with those of the canvases beneath it.
    std::vector<Panel> panels;
    for (engine::Canvas* canvas : canvases) {
        const float scale = canvas->scaleFactor();
        const engine::GameObject* root = &canvas->gameObject();
        for (const engine::CanvasItem& item : canvas->Items()) {
            if (!item.graphic || !item.object || item.graphic->DrawColor(item.alpha).w <= 0.01f) continue;
            if (FillsScreen(item.rect)) {
                // A cover at least half opaque hides what lies under it, so new panels may overlap
                // the earlier ones. A fainter one leaves them in play. Label faults already found
                // stay in the list.
                if (item.graphic->DrawColor(item.alpha).w >= 0.5f) panels.clear();
                continue;
            }
            const auto* label = dynamic_cast<const engine::Text*>(item.graphic);
            if (label) CheckLabel(*label, item.rect, scale, faults);
            // A faint wash that takes no touch is decoration behind the panels, not one of them.
            if (!label && !item.graphic->raycastTarget() && item.graphic->DrawColor(item.alpha).w < 0.5f &&
                !item.object->transform().parent()->gameObject().GetComponent<engine::Graphic>())
                continue;
            // The panel is the outermost drawn rectangle above the item that is not screen-wide.
            const engine::GameObject* top = item.object;
            // Climbs all the way to the canvas and keeps the last match. A text in a button on a
            // card over a screen-wide backdrop belongs to the card.
            for (const engine::Transform* t = item.object->transform().parent(); t && &t->gameObject() != root;
                 t = t->parent()) {
                const engine::GameObject& up = t->gameObject();
                if (up.GetComponent<engine::Graphic>() && !FillsScreen(WorldRect(up))) top = &up;
            }
            // Several items can share a panel; it is measured and compared once, at its first
            // item.
            if (std::any_of(panels.begin(), panels.end(), [top](const Panel& p) { return p.object == top; }))
                continue;
            Rect rect = WorldRect(*top);
            // A bare label counts by its glyphs, so the empty part of its rectangle overlaps
            // nothing.
            if (const auto* text = top->GetComponent<engine::Text>()) rect = InkRect(*text, rect, scale);
            for (const Panel& other : panels) {
                const Rect both = rect.Intersect(other.rect);
                // Drawn wholly on an earlier panel is that panel's content, not an overlap.
                const bool onIt = both.width >= rect.width - kTolerance && both.height >= rect.height - kTolerance;
                // The test works one way: a small panel on an earlier large one is content, but a
                // large one laid over an earlier small one is a fault. Contact of a pixel or less
                // is ignored.
                if (!onIt && both.width > kTolerance && both.height > kTolerance) {
                    faults.push_back(Name(*top) + " " + Describe(rect) + " overlaps " + Name(*other.object) + " " +
                                     Describe(other.rect));
                }
            }
            panels.push_back({top, rect});
        }
    }
    return faults;
}

}  // namespace game::test
