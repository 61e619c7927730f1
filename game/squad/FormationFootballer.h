#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class OpponentChanges;
class ShooterController;
class UiProgressBar;

// One row of a line-up list: shirt number, name, strength in its band's colour, match rating,
// the position letter in its line's colour and the tiredness bar.
class FormationFootballer : public engine::Component {
public:
    int posNum = 3;  // 0 defender, 1 midfielder, 2 forward, 3 his own position (bench, reserve keeper)
    engine::Ref<FormationFootballer> opponentList;
    engine::Ref<OpponentChanges> opponentAI;  // opponent rows only
    engine::Ref<ShooterController> shooterController;
    engine::Ref<engine::Text> shirtNum, nameFootballer, overallFootballer, ratingFootballer, positionFootballer;
    engine::Vector4 posDefC{0.35f, 0.62f, 1.0f, 1.0f};
    engine::Vector4 posMidC{0.3f, 0.86f, 0.42f, 1.0f};
    engine::Vector4 posForC{1.0f, 0.45f, 0.35f, 1.0f};
    engine::Vector4 ov75C{0.62f, 0.9f, 0.55f, 1.0f};
    engine::Vector4 ov85C{0.35f, 0.8f, 1.0f, 1.0f};
    engine::Vector4 ov93C{0.98f, 0.74f, 0.13f, 1.0f};
    engine::Vector4 ov97C{1.0f, 0.45f, 0.85f, 1.0f};
    engine::Vector4 buttonNormalC{0.12f, 0.19f, 0.33f, 1.0f};
    engine::Vector4 buttonSubC{0.09f, 0.14f, 0.26f, 1.0f};
    engine::Vector4 buttonRedCardC{0.45f, 0.08f, 0.1f, 1.0f};
    engine::Ref<engine::Image> buttonImg;
    engine::Ref<engine::Image> tiredSliFillImg;
    engine::Ref<UiProgressBar> tiredSl;
    engine::Ref<engine::Button> tap;  // the row's button: its slot's SelectShooter or SelectKeeper
    bool tiredPlayerChanged = false;

    static inline const engine::Vector4 kGrey{0.5f, 0.5f, 0.5f, 1.0f};
    static inline const engine::Vector4 kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    static inline const engine::Vector4 kRedName{1.0f, 0.0f, 0.0f, 1.0f};
    static inline const engine::Vector4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
    static inline const engine::Vector4 kTiredRed{1.0f, 0.0f, 0.0f, 1.0f};

    // Colours equal as the engine compares them: squared differences summing below 1e-10.
    static bool SameColor(const engine::Vector4& a, const engine::Vector4& b);

    void SetFormationSortPositions(int pN, ShooterController& shc);
    // Letter, strength (the footballer's overall becomes that of the position played) and colours.
    void SetFormationLetter(ShooterController& shc2);
    // Binds the row to a footballer without touching his position or strength (an unknown formation).
    void ShowFootballer(ShooterController& shc);
    void ShowTired();
    void ChangeSubsTextColor();
    void CardShowed();
    void SetOverallColor();
    void SetBackground(const engine::Vector4& color);
    engine::Vector4 Background() const;
    void SetTappable(bool tappable);
    bool Tappable() const;
    // The name shown, for the substitution show.
    std::string ShownName() const;

private:
    void WriteTexts(const ShooterController& shc);
};

}  // namespace game
