/*
 * Drives a MatchSimulation from the engine's frame time and turns its callbacks into screen
 * effects. Bind comes first, since it creates the simulation; until then most calls do nothing.
 * Update then ticks it, and the simulation answers through the MatchHooks methods, which go on to
 * the controller, the commentary, the sofa area or the attack markers. Attacks and set pieces run
 * as coroutines that wait on the state they share with the simulation. FinishMatch stops those
 * coroutines, publishes the result and reports the end once.
 */
#include "game/manager/ManagerModeMatch.h"

#include "engine/core/Engine.h"
#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/SetPieceDirector.h"
#include "game/core/TeamController.h"
#include "game/core/TeamsScriptable.h"
#include "game/frontend/AdsManager.h"
#include "game/manager/HalftimeLoadings.h"
#include "game/manager/ManagerModeCont.h"
#include "game/manager/SofaArea.h"
#include "game/manager/Statistics.h"
#include "game/manager/TextSpeeker.h"
#include "game/ui/UiKit.h"
#include "game/ui/UiProgressBar.h"

namespace game {

using UiKit::Show;

namespace {

// White is the resting colour of a goal marker. TeamAttackShow paints it green for a goal or red
// for none, then returns it to white.
const engine::Vector4 kMarkerWhite{1, 1, 1, 1};
const engine::Vector4 kMarkerGreen{0, 1, 0, 1};
const engine::Vector4 kMarkerRed{1, 0, 0, 1};

void Paint(const engine::Ref<engine::Image>& image, const engine::Vector4& colour) {
    if (image) image->SetColor(colour);
}

}  // namespace

// Can be called again: the sides and records are replaced each time, but the simulation is created
// on the first call alone, so its score, clock and tempo survive a later one.
void ManagerModeMatch::Bind(TeamController* t1C, TeamController* t2C, std::shared_ptr<TeamsScriptable> tss1,
                            std::shared_ptr<TeamsScriptable> tss2) {
    ts1 = std::move(tss1);
    ts2 = std::move(tss2);
    // Reads the members because the parameters are empty after the move. The sides get raw
    // pointers, so ts1 and ts2 must hold the records for as long as the sides use them.
    side1.Bind(t1C, ts1.get());
    side2.Bind(t2C, ts2.get());
    if (sim) return;
    sim = std::make_unique<MatchSimulation>(side1, side2, *this, engine::Engine::Current().GetRandom());
    // The scene's start values are applied once, right after creation. On a later Bind they would
    // overwrite a tempo the player has since changed.
    sim->state.positionPossibility = startPositionPossibility;
    sim->state.tempoValue = startTempoValue;
}

void ManagerModeMatch::InitMatchProbabilities(TeamController* t1C, TeamController* t2C,
                                              std::shared_ptr<TeamsScriptable> tss1,
                                              std::shared_ptr<TeamsScriptable> tss2, bool isPT1) {
    // After this call sim is set, which is why the lines below use it without a test.
    Bind(t1C, t2C, std::move(tss1), std::move(tss2));
    const GameManager* gm = GameManager::manager;
    sim->currentRound = gm ? gm->currentRound : 0;
    // The game manager may be absent. The match then runs as round 0 with motivation and tiredness
    // at 50.01, and the start event reports both teams as -1.
    sim->InitMatchProbabilities(isPT1, gm ? gm->motivation : 50.01f, gm ? gm->tired : 50.01f);
    // Taken after the probabilities are set up, so the event carries the computed powers.
    const MatchState& s = sim->state;
    engine::Events::Emit({{"event", "mm_start"},
                          {"team1", gm ? gm->playingTeam1 : -1},
                          {"team2", gm ? gm->playingTeam2 : -1},
                          {"player_team1", isPT1},
                          {"power1", s.team1Power},
                          {"power2", s.team2Power},
                          {"oppo_changes", s.oppoChangeTimes}});
    engine::Events::Emit({{"event", "mm_phase"}, {"phase", "kickoff"}, {"minute", 0}});
}

void ManagerModeMatch::Update() {
    if (!sim) return;
    // Read afresh each frame and handed to the tick, so the simulation learns about a running show
    // without knowing the controller.
    const bool showing = managerModeCont && managerModeCont->IsScoreboardShowing();
    sim->Tick(engine::Time::deltaTime(), showing);
}

void ManagerModeMatch::IsMatchPlaying(bool isPlay) {
    if (sim) sim->IsMatchPlaying(isPlay);
}

void ManagerModeMatch::CalculateTeamPowersAndProbabilities() {
    if (sim) sim->CalculateTeamPowersAndProbabilities();
}

// The simulation asks for this through its hook, and the timer brings the call back to it half a
// second later through SetMainProsLate.
void ManagerModeMatch::SetMainProsLater() {
    Invoke(&ManagerModeMatch::SetMainProsLate, kEventListDelay);
}

void ManagerModeMatch::SetMainProsLate() {
    if (sim) sim->SetMainProsLate();
}

// Hides all four arrows whichever attack was running. FinishMatch needs this because stopping the
// coroutines cuts TeamAttackShow off before it hides its own.
void ManagerModeMatch::CloseAttackArrows() {
    for (const auto& arrow : {t1At1, t1At2, t2At1, t2At2}) Show(arrow, false);
}

float ManagerModeMatch::GetTimeCount() const {
    return sim ? sim->state.timeCount : 0.0f;
}

int ManagerModeMatch::GetTeam1HasBallMinutes() const {
    return sim ? sim->state.team1HasBallMinutes : 0;
}

void ManagerModeMatch::ChangeTempoValue(float val) {
    if (sim) sim->state.tempoValue = val;
}

void ManagerModeMatch::AddScore(bool isT1) {
    // Count first, then show: in the other order the controller would be called while the state
    // still held the old score.
    if (sim) sim->AddScore(isT1);
    if (managerModeCont) managerModeCont->ShowScore();
}

void ManagerModeMatch::ManagerModeButtonClicked(int butN) {
    if (sim) sim->ManagerModeButtonClicked(butN);
}

void ManagerModeMatch::NewTalk(const std::string& message) {
    if (textSpeeker) textSpeeker->NewTalk(message);
}

void ManagerModeMatch::PlayThisSound(int num) {
    if (managerModeCont) managerModeCont->PlayThisSound(num);
}

void ManagerModeMatch::ShowInSofaArea(bool isT1, float timeN, float attackV) {
    if (sofaArea) sofaArea->ShowInSofaArea(isT1, timeN, attackV);
}

void ManagerModeMatch::CopyStatistics() {
    // The cast to the base type makes the assignment copy the counts and nothing else, so the
    // panel's own members stay as they are.
    if (statistics && sim) static_cast<MatchStatistics&>(*statistics) = sim->state.statistics;
}

void ManagerModeMatch::ShowTime(const std::string& text, float value) {
    if (timeText) timeText->SetText(text);
    // The slider takes a fraction of full time: a value of half kFullTime gives 0.5, and kFullTime
    // itself gives 1.
    if (timeSlider) timeSlider->SetValue(value / MatchSimulation::kFullTime);
    // Copying along with the clock keeps the panel's counts current while the match runs, so
    // opening it needs no separate refresh.
    CopyStatistics();
}

void ManagerModeMatch::ShowPowers() {
    if (!sim) return;
    UiKit::Write(t1PowerT, "Strength " + std::to_string(sim->state.team1Power));
    UiKit::Write(t2PowerT, "Strength " + std::to_string(sim->state.team2Power));
}

void ManagerModeMatch::ShowTired() {
    if (managerModeCont) managerModeCont->ShowTired();
}

void ManagerModeMatch::OppoChangeSomePlayers() {
    if (managerModeCont) managerModeCont->OppoChangeSomePlayers();
}

void ManagerModeMatch::StartAttackShow(bool isTeam1, int attackValue, bool isGoal) {
    StartCoroutine(TeamAttackShow(isTeam1, attackValue, isGoal, kOutcomeSeconds));
}

// Stops the match for the length of the display. With attackValue 0 the outcome falls after 1
// second and the markers clear at 2.5; with a higher value a second arrow adds a second, giving 2
// and 3.5. The outcome reaches the simulation only when the marker is painted, so the score can't
// run ahead of the picture.
engine::Routine ManagerModeMatch::TeamAttackShow(bool ist1, int attackValue, bool isGoal, float waitTime) {
    IsMatchPlaying(false);
    Show(ist1 ? t1At1 : t2At1, true);
    co_await engine::WaitForSeconds(kArrowSeconds);
    if (attackValue > 0) {
        Show(ist1 ? t1At2 : t2At2, true);
        co_await engine::WaitForSeconds(kArrowSeconds);
    }
    Paint(ist1 ? t1Goal : t2Goal, isGoal ? kMarkerGreen : kMarkerRed);
    if (sim) sim->AttackOutcome(ist1, isGoal);
    co_await engine::WaitForSeconds(waitTime);
    Show(ist1 ? t1At1 : t2At1, false);
    Show(ist1 ? t1At2 : t2At2, false);
    Paint(ist1 ? t1Goal : t2Goal, kMarkerWhite);
    // After a goal its show resumes the match.
    if (!isGoal && sim) {
        IsMatchPlaying(true);
        // StartFreekick and StartSinglePenalty clear the same flag when they have to give up, so
        // that play can go on.
        sim->state.isMatchInPosition = false;
    }
}

void ManagerModeMatch::ShowGoal(bool isTeam1, int shooterN) {
    // The simulation knows teams as true or false; Squad turns that into the controller the screen
    // works with. The card and injury hooks below do the same.
    if (managerModeCont) managerModeCont->ShowGoal(Squad(isTeam1), shooterN);
}

void ManagerModeMatch::ShowYellowCard(bool isTeam1, int shooterN) {
    if (managerModeCont) managerModeCont->ShowYellowCard(Squad(isTeam1), shooterN);
}

void ManagerModeMatch::ShowRedCard(bool isTeam1, int shooterN) {
    if (managerModeCont) managerModeCont->ShowRedCard(Squad(isTeam1), shooterN);
}

void ManagerModeMatch::ShowInjury(bool isTeam1, int shooterN) {
    if (managerModeCont) managerModeCont->ShowInjury(Squad(isTeam1), shooterN);
}

// Delays the set piece by 3 seconds for a free kick or 5 for a penalty. When the timer fires,
// WaitForScoreboard still holds it until the screen is free.
void ManagerModeMatch::SetPieceAwarded(bool isFreekick) {
    if (isFreekick) {
        Invoke(&ManagerModeMatch::OpenFreekickModeLate, kFreekickDelay);
    } else {
        Invoke(&ManagerModeMatch::OpenPenaltyModeLate, kPenaltyDelay);
    }
}

void ManagerModeMatch::OpenFreekickModeLate() {
    if (gameObject().activeInHierarchy()) StartCoroutine(WaitForScoreboard(true, false));
}

void ManagerModeMatch::OpenPenaltyModeLate() {
    StartCoroutine(WaitForScoreboard(false, false));
}

engine::Routine ManagerModeMatch::WaitForScoreboard(bool isFreekick, bool /*shootout*/) {
    // The card or injury shows of the same foul, and a tactic panel they opened, go first.
    auto busy = [this] {
        const bool showing = managerModeCont && managerModeCont->IsScoreboardShowing();
        const bool tactics = managerModeCont && managerModeCont->tacticOpen;
        // A missing simulation counts as busy, so the loop can't end without one, and the lines
        // after it use sim untested. A stopped match also counts as busy: the set piece starts
        // only once play is running again.
        return showing || !sim || !sim->state.matchPlaying || !gameObject().activeInHierarchy() || tactics;
    };
    while (busy()) co_await engine::NextFrame();
    // Marks a free kick only, and only when the player's side takes it; a penalty leaves the flag
    // alone.
    if (isFreekick && sim->state.isPlayerUsing) sim->state.isPlayerUseFreekick = true;
    // The number picks what follows the overlay: 2 starts the free kick, 1 the penalty, and 0,
    // used by HalfTime, starts nothing.
    ShowPhase(isFreekick ? "Freekick" : "Penalty", isFreekick ? 2 : 1);
    PlayThisSound(9);
}

void ManagerModeMatch::ShowPhase(const std::string& text, int playModeN) {
    // The overlay freezes the game for two seconds, then (before a set piece) starts the play mode.
    engine::GameObject* overlay = halfTimeCanvasP ? engine::Instantiate(halfTimeCanvasP) : nullptr;
    auto* loading = overlay ? overlay->GetComponentInChildren<HalftimeLoadings>(true) : nullptr;
    // With no overlay to wait for, the set piece starts at once, as the match would otherwise wait
    // for a callback that can't come. Half time has no follow-up, so it simply returns.
    if (!loading) {
        if (playModeN == 2) StartFreekick();
        if (playModeN == 1) StartSinglePenalty();
        return;
    }
    tempHalfTimeLoading = overlay;
    if (playModeN == 0) {
        loading->ShowHalftTimeLoading(text);
    } else {
        // Passes this component along so that the overlay can call StartFreekick or
        // StartSinglePenalty through the seam when it is over.
        loading->PlayModeLoading(this, playModeN);
    }
}

void ManagerModeMatch::StartFreekick() {
    SetPieceDirector* director = SetPieceDirector::director;
    TeamController* t1 = Squad(true);
    TeamController* t2 = Squad(false);
    // The director needs both squads for their shirt colours and both records for their short
    // names. If any is missing the kick is abandoned and the position flag cleared, so the match
    // isn't left waiting for a set piece.
    if (!director || !sim || !t1 || !t2 || !ts1 || !ts2) {
        engine::Log::Warning(
            "manager mode: the free kick cannot start (no director or squad); the match goes on");
        if (sim) sim->state.isMatchInPosition = false;
        return;
    }
    const MatchState& s = sim->state;
    director->StartFreekickMode(s.isPlayerUsing, sim->Minute(), s.team1Score, s.team2Score,
                                ts1->flagNameShort, ts2->flagNameShort, t1->teamMainShirtColor,
                                t2->teamMainShirtColor);
}

void ManagerModeMatch::StartSinglePenalty() {
    SetPieceDirector* director = SetPieceDirector::director;
    TeamController* t1 = Squad(true);
    TeamController* t2 = Squad(false);
    // Same conditions and same way out as the free kick; only the director's entry point differs.
    if (!director || !sim || !t1 || !t2 || !ts1 || !ts2) {
        engine::Log::Warning(
            "manager mode: the penalty cannot start (no director or squad); the match goes on");
        if (sim) sim->state.isMatchInPosition = false;
        return;
    }
    const MatchState& s = sim->state;
    director->StartSinglePenaltyMode(s.isPlayerUsing, sim->Minute(), s.team1Score, s.team2Score,
                                     ts1->flagNameShort, ts2->flagNameShort, t1->teamMainShirtColor,
                                     t2->teamMainShirtColor);
}

void ManagerModeMatch::HalfTime() {
    if (!managerModeCont) return;
    // The tactics open before the overlay, so they are ready once it has gone. Without a
    // controller the whole half-time display is skipped, overlay and sound included.
    managerModeCont->OpenTactics();
    ShowPhase("Half Time", 0);
    managerModeCont->breakTimeWhistle = false;
    PlayThisSound(5);
}

void ManagerModeMatch::FinishMatch() {
    // Makes repeated calls harmless: the first sets matchFinished, and later ones return before a
    // second result, event or advert.
    if (!sim || sim->state.matchFinished) return;
    StopAllCoroutines();
    CloseAttackArrows();
    // Set before the controller is told, so a call back into FinishMatch from there returns at
    // once.
    sim->state.matchFinished = true;
    // The result and the final statistics go out before MatchFinished, so the closing screen can
    // read both.
    if (GameManager* gm = GameManager::manager) gm->matchResult = sim->matchResult;
    EmitEnd();
    CopyStatistics();
    if (managerModeCont) managerModeCont->MatchFinished();
    if (AdsManager::instance) AdsManager::instance->ShowRewardAd(kNoReward);
}

void ManagerModeMatch::EmitEnd() {
    const MatchState& s = sim->state;
    // A copy, because UpdatePossession writes the shares into it; the simulation's own statistics
    // stay unchanged. The sim is used without a test here, as FinishMatch has already made one.
    MatchStatistics st = s.statistics;
    st.UpdatePossession(s.team1HasBallMinutes, s.timeCount);
    engine::Events::Emit({{"event", "mm_phase"}, {"phase", "end"}, {"minute", sim->Minute()}});
    engine::Events::Emit({{"event", "mm_end"},
                          {"score", {s.team1Score, s.team2Score}},
                          {"result", sim->matchResult},
                          {"t1Score", st.t1Score},
                          {"t2Score", st.t2Score},
                          {"team1Att", st.team1Att},
                          {"team2Att", st.team2Att},
                          {"team1OnTarget", st.team1OnTarget},
                          {"team2OnTarget", st.team2OnTarget},
                          {"team1Corners", st.team1Corners},
                          {"team2Corners", st.team2Corners},
                          {"team1Offsides", st.team1Offsides},
                          {"team2Offsides", st.team2Offsides},
                          {"team1Fouls", st.team1Fouls},
                          {"team2Fouls", st.team2Fouls},
                          {"team1YellowCards", st.team1YellowCards},
                          {"team2YellowCards", st.team2YellowCards},
                          {"team1RedCards", st.team1RedCards},
                          {"team2RedCards", st.team2RedCards},
                          {"team1BallPossession", st.team1BallPossession},
                          {"team2BallPossession", st.team2BallPossession}});
}

}  // namespace game
