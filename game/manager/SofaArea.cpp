/*
 * Lays out a match timeline and fills it while the match runs. Create builds the panel, the two
 * end points, the holders and the templates; Start then measures the distance between the points
 * and turns it into a width per minute. ShowInSofaArea and ShowIconOnSofa pick a template and a
 * holder and leave the making and placing to Spawn. The measured widths stay zero until Start has
 * run, so anything spawned before that lands in the middle of the chart with no spread by minute.
 */
#include "game/manager/SofaArea.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UiKit.h"

namespace game {

using engine::GameObject;
using engine::Vector2;
using engine::Vector4;

namespace {

// The end points and the holders share this inset. They have to agree, because the width is
// measured between the points while the bars are placed inside the holders.
constexpr float kInset = 14.0f;  // between the chart's frame and minutes 0 and 90

// Gives a template's root its rectangle and image. Passing one anchor for both corners keeps the
// size fixed, so the size delta is the real width and height and does not stretch with the parent.
engine::Image* Dressed(GameObject& root, Vector2 anchor, Vector2 pivot, Vector2 size, Vector4 color,
                       float radius) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    auto* image = root.AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetCornerRadius(radius);
    image->SetRaycastTarget(false);
    return image;
}

// The holder stretches between its anchors, less the inset on both sides. Its centre is therefore
// the chart's centre, which Spawn counts from.
GameObject* Holder(engine::Transform& parent, const std::string& name, Vector2 min, Vector2 max) {
    GameObject* go = GameObject::Create(name, &parent);
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetAnchors(min, max);
    rect->SetOffsetMin({kInset, 0});
    rect->SetOffsetMax({-kInset, 0});
    return go;
}

// Only the position of this small rectangle matters. It has no image and serves as a mark that
// Start can measure after layout.
engine::RectTransform* EndPoint(engine::Transform& parent, const std::string& name, float x, float inset) {
    GameObject* go = GameObject::Create(name, &parent);
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->SetAnchors({x, 0.5f}, {x, 0.5f});
    rect->SetSizeDelta({2, 2});
    rect->SetAnchoredPosition({inset, 0});
    return rect;
}

}  // namespace

SofaArea* SofaArea::Create(engine::Transform& parent, Vector4 team1Color, Vector4 team2Color,
                           const std::string& name) {
    engine::Image* panel = UiKit::Panel(parent, name, {0, 0}, {1, 1}, UiKit::kNavyGlass, 12.0f);
    panel->SetRaycastTarget(false);
    engine::Transform& root = panel->transform();
    // Half time, faint, behind the bars.
    UiKit::Panel(root, name + "HalfTime", {0.5f, 0.08f}, {0.5f, 0.92f}, {1, 1, 1, 0.12f}, 0.0f, {-1, 0},
                 {1, 0})
        ->SetRaycastTarget(false);
    auto* area = panel->gameObject().AddComponent<SofaArea>();
    area->leftPoint = EndPoint(root, name + "LeftPoint", 0.0f, kInset);
    area->rightPoint = EndPoint(root, name + "RightPoint", 1.0f, -kInset);
    area->team1AttackPanel = Holder(root, name + "Team1Bars", {0, 0.5f}, {1, 0.96f});
    area->team2AttackPanel = Holder(root, name + "Team2Bars", {0, 0.04f}, {1, 0.5f});
    GameObject* line = Holder(root, name + "MiddleLine", {0, 0.5f}, {1, 0.5f});
    // Both vertical anchors are 0.5, so Holder leaves a rectangle without height. Offsets of -1
    // and 1 make the line two units thick.
    line->GetComponent<engine::RectTransform>()->SetOffsetMin({kInset, -1});
    line->GetComponent<engine::RectTransform>()->SetOffsetMax({-kInset, 1});
    line->AddComponent<engine::Image>()->SetColor(UiKit::kMist);
    line->GetComponent<engine::Image>()->SetRaycastTarget(false);
    area->middleLine = line;
    area->team1SofaP = BarTemplate(team1Color, true);
    area->team2SofaP = BarTemplate(team2Color, false);
    // The order must follow the Icon values, because ShowIconOnSofa uses the icon number as the
    // index into this list.
    area->sofaIcons = {IconTemplate(kGoalIcon), IconTemplate(kYellowCardIcon), IconTemplate(kRedCardIcon)};
    return area;
}

engine::Template SofaArea::BarTemplate(Vector4 color, bool team1) {
    // Colour and side are captured by value, since the builder lives on in the returned template
    // after this call has ended.
    return {team1 ? "team1Sofa" : "team2Sofa", [color, team1](GameObject& root) {
                // The bar stands on the middle line: its foot is at the edge of its side's holder.
                const Vector2 foot = team1 ? Vector2(0.5f, 0.0f) : Vector2(0.5f, 1.0f);
                // With anchor and pivot both at the foot, a later change of height moves only the
                // far end. The 1 by 1 size is replaced in ShowInSofaArea.
                Dressed(root, foot, foot, {1, 1}, color, 0.0f);
            }};
}

engine::Template SofaArea::IconTemplate(int iconN) {
    return {"sofaIcon" + std::to_string(iconN), [iconN](GameObject& root) {
                const Vector2 middle{0.5f, 0.5f};
                if (iconN == kGoalIcon) {
                    // A radius of 9 is half of the 18 unit side, which rounds the square into a
                    // disc.
                    Dressed(root, middle, middle, {18, 18}, UiKit::kWhite, 9.0f);
                    // A dark patch makes the white disc read as a ball.
                    UiKit::Panel(root.transform(), "Patch", middle, middle, UiKit::kNavy, 3.5f,
                                 {-3.5f, -3.5f}, {3.5f, 3.5f})
                        ->SetRaycastTarget(false);
                } else {
                    // A dark edge keeps the card apart from a bar of the same colour.
                    Dressed(root, middle, middle, {15, 20}, UiKit::kNavy, 3.0f);
                    UiKit::Panel(root.transform(), "Card", {0, 0}, {1, 1},
                                 iconN == kYellowCardIcon ? UiKit::kCardYellow : UiKit::kRed, 2.0f,
                                 {1.5f, 1.5f}, {-1.5f, -1.5f})
                        ->SetRaycastTarget(false);
                }
            }};
}

void SofaArea::Start() {
    // Without both points there is nothing to measure, and the widths keep their earlier values.
    if (!leftPoint || !rightPoint) return;
    // The points' places inside the chart, in canvas units, whatever the screen made of its width.
    const float scale = leftPoint->CanvasScale();
    // World distances include the canvas scale, while anchored positions do not, hence the
    // division. A world distance of 1800 at scale 2 gives a width of 900, so half is 450 and a
    // minute is 10 wide.
    areaWidth = (rightPoint->GetWorldRect().center().x - leftPoint->GetWorldRect().center().x) / scale;
    halfOfAreaWidth = areaWidth / 2.0f;
    fitXValue = areaWidth / kMinutes;
}

void SofaArea::ShowInSofaArea(bool isT1, float timeN, float attackV) {
    // Minute 90 itself still draws; 90.5 does not.
    if (timeN > kMinutes) return;
    timeCount = static_cast<int>(std::floor(timeN));
    // Both counters start at 0, so minute 0 gets no bar. Once the chart has caught up, further
    // calls within the same minute are dropped: 12.6 floors to 12 and returns if 12 was already
    // counted.
    if (lastTimeCount >= timeCount) return;
    // One step whatever the minute: a chart that lags behind catches up a bar at a time.
    lastTimeCount += 1;
    tempLastTeam = isT1;
    GameObject* bar =
        Spawn(isT1 ? team1SofaP : team2SofaP, isT1 ? team1AttackPanel : team2AttackPanel, timeN);
    if (!bar) return;
    // A bar is one minute wide, so neighbouring minutes touch. An attackV of 8 gives a height of
    // 40.
    bar->GetComponent<engine::RectTransform>()->SetSizeDelta({fitXValue, attackV * kBarHeightPerValue});
    tempSofa = bar;
}

void SofaArea::ShowIconOnSofa(float timeN, int iconN) {
    if (timeN > kMinutes || iconN < 0 || iconN >= static_cast<int>(sofaIcons.size())) return;
    // tempIcon keeps the previous icon when nothing could be spawned.
    if (GameObject* icon = Spawn(sofaIcons[static_cast<size_t>(iconN)], middleLine, timeN)) tempIcon = icon;
}

GameObject* SofaArea::Spawn(const engine::Template& source, const engine::Ref<GameObject>& holder,
                            float timeN) {
    if (!source || !holder) return nullptr;
    GameObject* made = engine::Instantiate(source, &holder->transform());
    auto* rect = made->GetComponent<engine::RectTransform>();
    // Minute 0 falls on the left point and minute 90 on the right one. With a width of 900, minute
    // 30 gives 10 * 30 - 450 = -150 from the centre. The y of 0 keeps bars on the middle line and
    // icons centred on it.
    if (rect) rect->SetAnchoredPosition({fitXValue * timeN - halfOfAreaWidth, 0.0f});
    return made;
}

}  // namespace game
