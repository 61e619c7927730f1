#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class FlagGraphic;

// The play scene's own screen: the small in-play scoreboard with its running clock, the try-again
// panel of an elimination scenario and the end-of-match panel with its rewards.
class HudPlayManager : public engine::Component {
public:
    static constexpr int kWinGems = 5;
    static constexpr int kWinExp = 250;
    static constexpr int kLossExp = 100;
    static constexpr int kDoubleGemsReward = 6;
    static constexpr int kDoubleExpReward = 7;
    static constexpr int kTryAgainReward = 99;

    engine::Ref<engine::GameObject> scorePanel;
    engine::Ref<engine::GameObject> quickMatchEarnsP;
    engine::Ref<engine::GameObject> tryAgainP;
    engine::Ref<engine::Text> timeT;
    engine::Ref<engine::Text> scoreT;
    engine::Ref<engine::Text> t1NameT;
    engine::Ref<engine::Text> t2NameT;
    engine::Ref<engine::Image> t1ColorImg;
    engine::Ref<engine::Image> t2ColorImg;
    bool isTimeActive = false;
    float timeMinutes = 0.0f;
    float timeSeconds = 0.0f;
    int t1Score = 0;
    int t2Score = 0;
    engine::Ref<engine::GameObject> matchEndP;  // the end panel over its own shade
    engine::Ref<engine::GameObject> curtain;    // black over the pitch while a set piece is rebuilt
    // "meq": the end panel's quick-match rewards; E experience, G gems, But the doubling buttons.
    engine::Ref<engine::GameObject> meqEBut;
    engine::Ref<engine::GameObject> meqGBut;
    engine::Ref<engine::Text> matchEndT;
    engine::Ref<engine::Text> meqG;
    engine::Ref<engine::Text> meqE;
    // The end panel's final score between the two flags, and a shoot-out's score under it.
    engine::Ref<engine::Text> matchEndScoreT;
    engine::Ref<engine::Text> matchEndShootoutT;
    engine::Ref<FlagGraphic> matchEndT1Flag;
    engine::Ref<FlagGraphic> matchEndT2Flag;

    void Update() override;

    void SetScoreAndTimeInfos(int timeMin, int t1Scor, int t2Scor, const std::string& t1Name,
                              const std::string& t2Name, const engine::Vector4& t1c,
                              const engine::Vector4& t2c);
    void ChangeScore(bool ist1);
    void DisableScorePanel();
    void ShowTryAgain();
    void HideTryAgain();
    void ShowCurtain(bool shown);
    void TryAgainYesButton();
    void TryAgainNoButton();
    void MatchEnd(int resultN);
    void ShowRewardAds(int rewNum);
    void MeQuickReward(int rNum);
    void MatchEndExitButton();

    // "mm:ss" of the clock, each part rounded to two digits.
    static std::string ClockText(float minutes, float seconds);

private:
    void ShowScore();
    void ShowFinalScore();
    bool matchEnded = false;
    // What the end panel has just credited, for the events log.
    static void EmitReward(int gem, int exp);
};

}  // namespace game
