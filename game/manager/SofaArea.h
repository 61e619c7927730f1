#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

// The 90-minute timeline under the score: a bar a minute for the side that had the ball or
// attacked, above the middle line for team 1 and below it for team 2, as tall as the minute was
// dangerous, and icons on the line for goals and cards.
class SofaArea : public engine::Component {
public:
    static constexpr float kMinutes = 90.0f;
    static constexpr float kBarHeightPerValue = 5.0f;
    enum Icon { kGoalIcon = 0, kYellowCardIcon = 1, kRedCardIcon = 2 };

    engine::Template team1SofaP;
    engine::Template team2SofaP;
    engine::Ref<engine::GameObject> team1AttackPanel;
    engine::Ref<engine::GameObject> team2AttackPanel;
    engine::Ref<engine::GameObject> middleLine;
    engine::Ref<engine::GameObject> tempSofa;
    engine::Ref<engine::GameObject> tempIcon;
    bool tempLastTeam = false;
    int lastTimeCount = 0;
    int timeCount = 0;
    std::vector<engine::Template> sofaIcons;
    float areaWidth = 0.0f;
    float halfOfAreaWidth = 0.0f;
    float fitXValue = 0.0f;
    engine::Ref<engine::RectTransform> leftPoint;
    engine::Ref<engine::RectTransform> rightPoint;

    // The chart filling its parent, with the sides' bars in their colours; place the returned
    // object's rectangle.
    static SofaArea* Create(engine::Transform& parent, engine::Vector4 team1Color, engine::Vector4 team2Color,
                            const std::string& name = "SofaArea");
    // A bar of one side: team 1's grow up from the middle line, team 2's down.
    static engine::Template BarTemplate(engine::Vector4 color, bool team1);
    // The icons by number: a ball, a yellow card, a red card.
    static engine::Template IconTemplate(int iconN);

    void Start() override;

    void ShowInSofaArea(bool isT1, float timeN, float attackV);
    // Icon numbers without a template draw nothing.
    void ShowIconOnSofa(float timeN, int iconN);

private:
    engine::GameObject* Spawn(const engine::Template& source, const engine::Ref<engine::GameObject>& holder,
                              float timeN);
};

}  // namespace game
