/*
 * Runs the manager-mode match screen between the player's buttons, the simulated match and the
 * overlays. InitManagerModeController comes first: it stores both teams, binds the match and
 * schedules two delayed steps that hand the teams over and open the tactics. From then on
 * PlayButton and StopGame switch the clock, the match and the visible buttons together, while the
 * tactic panel pauses through SetTacticOpen and resumes through ContinueMatch. Match events are
 * passed to shows, and the timed overlays report back to it when they end. After MatchFinished,
 * play, stop and opening the tactics do nothing.
 */
#include "game/manager/ManagerModeCont.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/SetPieceDirector.h"
#include "game/core/ShooterController.h"
#include "game/core/TeamController.h"
#include "game/core/TeamsScriptable.h"
#include "game/manager/GoalsShow.h"
#include "game/manager/ManModeButtons.h"
#include "game/manager/ManModeSoundController.h"
#include "game/manager/ManagerModeMatch.h"
#include "game/manager/OpponentAI.h"
#include "game/manager/RefereeTolerance.h"
#include "game/manager/SofaArea.h"
#include "game/manager/Statistics.h"
#include "game/manager/SubsShow.h"
#include "game/manager/TeamMatchSide.h"
#include "game/manager/TeamStrength.h"
#include "game/manager/TextSpeeker.h"
#include "game/squad/Formation.h"
#include "game/squad/ShooterSelection.h"
#include "game/squad/Tactics.h"
#include "game/ui/FlagGraphic.h"
#include "game/ui/UiKit.h"

namespace game {

using UiKit::Show;

namespace {

// A missing object counts as hidden. StopGame and OnApplicationPause read the play button through
// this to tell a running match from a stopped one.
bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeSelf();
}

// A team's flag on a fixed-size flag rectangle; the unknown flag when the record is missing.
void PaintFlag(const engine::Ref<FlagGraphic>& flag, const TeamsScriptable* record) {
    if (!flag) return;
    const auto* rect = flag->GetComponent<engine::RectTransform>();
    // The design is drawn for the rectangle's own size; 60 by 40 stands in when the flag has none.
    const engine::Vector2 size = rect ? rect->sizeDelta() : engine::Vector2{60.0f, 40.0f};
    if (record) {
        flag->SetDesign(record->flagImage, size);
    } else {
        flag->SetUnknown();
    }
}

}  // namespace

const char* ManagerModeCont::FormationLabel(int n) {
    static const char* const kLabels[] = {"4-5-1", "4-4-2", "4-3-3", "3-4-3",
                                          "3-5-2", "3-6-1", "5-4-1", "5-3-2"};
    // Numbers count from 1: 1 gives 4-5-1, 8 gives 5-3-2, while 0 or 9 gives null and the caller
    // leaves its text as it was.
    return n >= 1 && n <= 8 ? kLabels[n - 1] : nullptr;
}

const char* ManagerModeCont::PlayingStyleLabel(int n) {
    static const char* const kLabels[] = {
        "Controll ball and pass", "Stay back and counterattack", "Play on the opponent's court, attack",
        "Everybody come to the defence", "Play hard so your opponent can't play"};
    return n >= 1 && n <= 5 ? kLabels[n - 1] : nullptr;
}

// Compares identity, so null or any controller other than the stored first one counts as team 2.
bool ManagerModeCont::IsTeam1(const TeamController* whichT) const {
    return whichT && whichT == team1Controller.Get();
}

void ManagerModeCont::InitManagerModeController(TeamController* te1, TeamController* te2,
                                                std::shared_ptr<TeamsScriptable> t1Sc,
                                                std::shared_ptr<TeamsScriptable> t2Sc, bool isPTe1) {
    const GameManager* gm = GameManager::manager;
    // The first overlay needs a game manager, since that is where the record of a finished
    // tutorial is kept.
    if (gm && !gm->managerTutoDone) Show(managerTuto1, true);
    Show(deactivateFormations, false);
    isPlayerTeam1 = isPTe1;
    team1Controller = te1;
    team2Controller = te2;
    // The parameters are empty after these moves, so everything below has to read ts1 and ts2.
    ts1 = std::move(t1Sc);
    ts2 = std::move(t2Sc);
    auto names = [](const engine::Ref<engine::Text>& label, const TeamsScriptable* record) {
        UiKit::Write(label, record ? record->flagNameShort : "?");
    };
    names(t1Name, ts1.get());
    names(t2Name, ts2.get());
    PaintFlag(t1Icon, ts1.get());
    PaintFlag(t2Icon, ts2.get());
    PaintFlag(t1IconOnStatistic, ts1.get());
    PaintFlag(t2IconOnStatistic, ts2.get());
    // This is the team the line-up, style and tactics methods act on from here; the opponent's
    // team goes only to its formation view and its AI.
    playerTeamController = isPTe1 ? team1Controller : team2Controller;
    TeamController* player = playerTeamController.Get();
    TeamController* opponent = isPTe1 ? te2 : te1;
    if (opponent) {
        if (formationOpponent) formationOpponent->SetStartFormation(*opponent);
        if (opponentAI) opponentAI->InitTeamCont(*opponent);
    }
    if (player) {
        if (formationPlayer) formationPlayer->SetStartFormation(*player);
        if (formationPlayerTactic) formationPlayerTactic->SetStartFormation(*player);
        if (tactics) {
            tactics->teamController = player;
            tactics->LineupButtonSorting(*player);
        }
        if (shooterSelection) shooterSelection->FindTeamController(*player);
    }
    if (managerModeMatch) {
        // The shows are built on the match's simulation. Without a match there is none, so shows
        // stays null and the methods that use it test for that first.
        managerModeMatch->Bind(te1, te2, ts1, ts2);
        shows = std::make_unique<MatchShows>(*managerModeMatch->Simulation(), *this,
                                             engine::Engine::Current().GetRandom());
    }
    ShowScore();
    Invoke(&ManagerModeCont::SendToMatchControllerLate, kSendToMatchDelay);
    Invoke(&ManagerModeCont::SetPlayerTacticsLate, kTacticsDelay);
}

void ManagerModeCont::SendToMatchControllerLate() {
    if (managerModeMatch)
        managerModeMatch->InitMatchProbabilities(team1Controller.Get(), team2Controller.Get(), ts1, ts2,
                                                 isPlayerTeam1);
}

// Sends the team's stored formation and style back through the change methods, so the labels, the
// formation views and the team powers all start from the same two values.
void ManagerModeCont::SetPlayerTacticsLate() {
    if (TeamController* player = playerTeamController.Get()) {
        LineUpChange(player->formationSortNum);
        PlayingStyleChange(player->playingStyle);
    }
    Show(playB, true);
    // The player sees his tactics before kick-off; the match waits for the panel and then play.
    if (tactics) {
        tactics->Open();
    } else {
        Show(tacticPanel, true);
    }
}

void ManagerModeCont::LineUpChange(int liN) {
    if (TeamController* player = playerTeamController.Get()) {
        // Stored before the refreshes below, because they are handed the team and not the number.
        // A number without a label is stored all the same.
        player->formationSortNum = liN;
        if (tactics) tactics->LineupButtonSorting(*player);
        if (formationPlayer) formationPlayer->SetStartFormation(*player);
        if (formationPlayerTactic) formationPlayerTactic->SetStartFormation(*player);
    }
    if (const char* label = FormationLabel(liN)) {
        UiKit::Write(currentLineUpT, label);
        UiKit::Write(currentLineUpTacticT, label);
    }
    CalculateTeamPowersAndProbabilities();
}

void ManagerModeCont::PlayingStyleChange(int plN) {
    if (TeamController* player = playerTeamController.Get()) player->playingStyle = plN;
    if (const char* label = PlayingStyleLabel(plN)) {
        UiKit::Write(currentPlStyleT, label);
        UiKit::Write(currentPlStyleTacticT, label);
    }
    CalculateTeamPowersAndProbabilities();
}

void ManagerModeCont::CalculateTeamPowersAndProbabilities() {
    if (managerModeMatch) managerModeMatch->CalculateTeamPowersAndProbabilities();
}

int ManagerModeCont::CalculateTeamPower(TeamController* tea) {
    // A side bound for this call alone, so asking for a team's power leaves the match's own sides
    // as they are.
    TeamMatchSide side;
    side.Bind(tea, nullptr);
    tempTeamPower = TeamStrength::CalculateTeamPower(side);
    return tempTeamPower;
}

// Serves both kick-off and resuming. The block under started runs on the first press, and again
// after the tactic panel was opened during the match, because SetTacticOpen clears the flag; that
// is how changes made on the panel reach the team powers. The whistle has its own flag, so such a
// second pass stays silent while breakTimeWhistle is set.
void ManagerModeCont::PlayButton() {
    if (matchFinish || tacticOpen) return;
    if (!started) {
        started = true;
        firstKickOff = true;
        if (!breakTimeWhistle) {
            PlayThisSound(5);
            breakTimeWhistle = true;
        }
        CalculateTeamPowersAndProbabilities();
    }
    // The line-up shown before kick-off gives way to the match.
    Show(tacticPanel, false);
    Show(deactivateFormations, false);
    Show(playB, false);
    Show(stopB, true);
    Show(speedButton, true);
    engine::Time::SetTimeScale(doubleSpeed ? kFastSpeed : kNormalSpeed);
    if (managerModeMatch) {
        managerModeMatch->IsMatchPlaying(true);
        if (MatchState* s = managerModeMatch->State()) s->isMatchInPosition = false;
    }
    if (managerButtons) managerButtons->IsPlaying(true);
    // Read after IsMatchPlaying(true), so the referee follows the state the match is really in and
    // not merely the press.
    const MatchState* s = managerModeMatch ? managerModeMatch->State() : nullptr;
    if (refereeTolerance) refereeTolerance->isPlaying = s && s->matchPlaying;
}

// Opening the tactics and going to the background both pass false, which stops the match but
// leaves the values of the manager buttons alone.
void ManagerModeCont::StopGame(bool resetManagerModeButtons) {
    if (matchFinish || tacticOpen) return;
    Show(speedButton, false);
    // Must be read before the play button is shown below: a hidden button means the match was
    // running, and afterwards the answer would be lost. ContinueMatch uses it to decide whether to
    // play on.
    wasGamePlaying = !Shown(playB);
    engine::Time::SetTimeScale(0.0f);
    Show(playB, true);
    Show(stopB, false);
    if (managerModeMatch) managerModeMatch->IsMatchPlaying(false);
    if (managerButtons) {
        managerButtons->IsPlaying(false);
        if (resetManagerModeButtons) managerButtons->ResetValues(true);
    }
}

// Meant for a running match: the scale changes at once and would set a stopped clock going, which
// is why StopGame hides this button.
void ManagerModeCont::SpeedButton() {
    doubleSpeed = !doubleSpeed;
    Show(doubleSpeedUp, !doubleSpeed);
    Show(doubleSpeedDown, doubleSpeed);
    engine::Time::SetTimeScale(doubleSpeed ? kFastSpeed : kNormalSpeed);
}

void ManagerModeCont::OpenTactics() {
    if (matchFinish) return;
    // With a tactics object, Open brings SetTacticOpen with it; without one, the panel and the
    // flag are both set here.
    if (tactics) {
        tactics->Open();  // it calls SetTacticOpen(true)
    } else {
        Show(tacticPanel, true);
        SetTacticOpen(true);
    }
    if (formationPlayerTactic) {
        formationPlayerTactic->ShowTired();
        formationPlayerTactic->MenusTransitionFormationRefresh();
    }
}

void ManagerModeCont::SetTacticOpen(bool open) {
    if (open) {
        if (tacticOpen) return;
        // Before kick-off the clock has not started: nothing to stop.
        if (firstKickOff) StopGame(false);
        // Changes made on the panel after kick-off are taken in at the next kick-off.
        if (firstKickOff) started = false;
        // Raised only after StopGame, which returns at once when this flag is already up; the
        // other way round the match would run on behind the panel.
        tacticOpen = true;
        // Substitutions made on the panel show nothing, up to its close.
        if (shows) shows->tacticPanelActive = true;
        return;
    }
    // Closing only lowers the flag. Restarting the match is left to ContinueMatch.
    tacticOpen = false;
}

void ManagerModeCont::ContinueMatch() {
    // Lowered first, because PlayButton refuses to act while the panel counts as open.
    tacticOpen = false;
    if (shows) shows->tacticPanelActive = false;
    // A match that was running when the panel opened plays on by itself: StopGame noted
    // wasGamePlaying as true, and PlayButton now recalculates the powers and restarts the clock.
    // After a stop by hand, or before the first kick-off, the play button is waited for.
    if (firstKickOff && wasGamePlaying) PlayButton();
    if (!wasGamePlaying) Show(deactivateFormations, true);
}

void ManagerModeCont::ShowManagerTuto2() {
    Show(managerTuto2, true);
}

void ManagerModeCont::ChangeTempoValue(float val) {
    if (managerModeMatch) managerModeMatch->ChangeTempoValue(val);
}

// The shows know a side only as team 1 or not, so the controller is turned into that flag here;
// the card, injury and substitution calls do the same.
void ManagerModeCont::ShowGoal(TeamController* whichT, int shooterN) {
    if (shows) shows->ShowGoal(IsTeam1(whichT), shooterN);
}

void ManagerModeCont::ShowYellowCard(TeamController* whichT, int shooterN) {
    if (shows) shows->ShowYellowCard(IsTeam1(whichT), shooterN);
}

void ManagerModeCont::ShowRedCard(TeamController* whichT, int shooterN) {
    if (shows) shows->ShowRedCard(IsTeam1(whichT), shooterN);
}

void ManagerModeCont::ShowInjury(TeamController* whichT, int shooterN) {
    if (shows) shows->ShowInjury(IsTeam1(whichT), shooterN);
}

void ManagerModeCont::ShowSub(const TeamController* whichT, const std::string& entPl,
                              const std::string& extPl) {
    if (shows) shows->ShowSub(IsTeam1(whichT), entPl, extPl);
}

void ManagerModeCont::ShowGoalFromPlay(bool isFreekick) {
    if (shows) shows->ShowGoalFromPlay(isFreekick);
}

void ManagerModeCont::MissPenaltyTalk() {
    if (shows) shows->MissPenaltyTalk();
}

void ManagerModeCont::MissFreekickTalk() {
    if (shows) shows->MissFreekickTalk();
}

void ManagerModeCont::ClearScoreboardShowing() {
    if (shows) shows->isScoreboardShowing = false;
}

void ManagerModeCont::CloseAttackArrows() {
    if (managerModeMatch) managerModeMatch->CloseAttackArrows();
}

void ManagerModeCont::Update() {
    if (shows) shows->ServeWaiting();
}

// Only going away acts; the return changes nothing. If the play button is already up, StopGame is
// skipped, which also keeps wasGamePlaying as the tactic panel recorded it.
void ManagerModeCont::OnApplicationPause(bool paused) {
    // Back from the background the match waits for the player's play button.
    if (paused && !Shown(playB) && !matchFinish) StopGame(false);
}

void ManagerModeCont::StartEventShow() {
    StartCoroutine(ShowGoalE());
}

engine::Routine ManagerModeCont::ShowGoalE() {
    co_await engine::WaitForSeconds(kShowLead);
    Show(goal, true);
    co_await engine::WaitForSeconds(kEventShowSeconds);
    Show(goal, false);
    // Reported once the overlay is hidden, so whatever the shows start next does not find this one
    // still up.
    if (shows) shows->EndEventShow();
}

void ManagerModeCont::StartSubShow(bool isTeam1, const std::string& entPl, const std::string& extPl) {
    const TeamsScriptable* record = (isTeam1 ? ts1 : ts2).get();
    const engine::Ref<engine::Text>& name = isTeam1 ? t1Name : t2Name;
    if (subsShow && record)
        subsShow->ShowSub(record->flagImage, name ? name->text() : record->flagNameShort, entPl, extPl);
    // Started even when the panel could not be filled, since EndSubShow has to be reached either
    // way for the shows to learn that the substitution is over.
    StartCoroutine(SubShow());
}

engine::Routine ManagerModeCont::SubShow() {
    co_await engine::WaitForSeconds(kShowLead);
    Show(sub, true);
    co_await engine::WaitForSeconds(kSubShowSeconds);
    Show(sub, false);
    if (shows) shows->EndSubShow();
}

void ManagerModeCont::ShowAnEvent(int eventNum, bool isTeam1, const std::string& footballN) {
    const TeamsScriptable* record = (isTeam1 ? ts1 : ts2).get();
    if (goalsShow && record) goalsShow->ShowAnEvent(eventNum, record->flagImage, footballN);
}

void ManagerModeCont::ShowIconOnSofa(float timeN, int iconN) {
    if (sofaArea) sofaArea->ShowIconOnSofa(timeN, iconN);
}

void ManagerModeCont::StatisticsButton() {
    if (!statisticsPanel) return;
    const bool open = !statisticsPanel->activeSelf();
    // The figures are copied out of the match before the panel reads them, and only on opening;
    // closing just hides it.
    if (open && managerModeMatch) managerModeMatch->CopyStatistics();
    if (open && statistics) statistics->ShowStatistic();
    statisticsPanel->SetActive(open);
}

void ManagerModeCont::ShowScore() {
    // Without a match state both scores read 0, so this can be called before anything has been
    // played.
    const MatchState* s = managerModeMatch ? managerModeMatch->State() : nullptr;
    UiKit::Write(t1ScoreT, std::to_string(s ? s->team1Score : 0));
    UiKit::Write(t2ScoreT, std::to_string(s ? s->team2Score : 0));
}

void ManagerModeCont::NewTalk(const std::string& message) {
    if (textSpeeker) textSpeeker->NewTalk(message);
}

void ManagerModeCont::PlayThisSound(int num) {
    if (soundController) soundController->PlayThisSound(num);
}

// Panel 0 is the player's formation and panel 1 the opponent's. Only the one in view is refreshed,
// which is why ShowFormationPanel calls this after each switch.
void ManagerModeCont::ShowTired() {
    if (currentFormationsPanelNum <= 0 && formationPlayer) formationPlayer->ShowTired();
    if (currentFormationsPanelNum == 1 && formationOpponent) formationOpponent->ShowTired();
}

void ManagerModeCont::ShowCardInjuryToPlayer(int cardN, int playN) {
    if (tactics) tactics->ShowCardInjuryToPlayer(cardN, playN);
}

void ManagerModeCont::CardShowed(bool isPlayerSide, int shtN) {
    // Stays null when the team is missing or shtN lies outside its shooters list; the row is then
    // given 0.
    const Footballer* f = nullptr;
    if (TeamController* team = isPlayerSide
                                   ? playerTeamController.Get()
                                   : (isPlayerTeam1 ? team2Controller.Get() : team1Controller.Get())) {
        if (shtN >= 0 && shtN < static_cast<int>(team->shootersList.size()))
            f = team->shootersList[static_cast<size_t>(shtN)].Get();
    }
    // The row's letter follows the footballer's cards and injury.
    const int card = f && f->isInjury ? 2 : (f && f->isRedCard ? 1 : 0);
    // Injury outranks a red card, so a footballer with both gets 2. The player's team appears in
    // two lists, on the match screen and on the tactic panel, and both must be told; the opponent
    // has one.
    for (const auto& list : isPlayerSide ? std::vector{formationPlayer, formationPlayerTactic}
                                         : std::vector{formationOpponent}) {
        if (list) list->CardShowed(shtN, card);
    }
}

void ManagerModeCont::SubThisPlayer(int shooterN) {
    if (opponentAI) opponentAI->SubThisPlayer(shooterN);
}

void ManagerModeCont::ShowFormationPanel(int num) {
    const int count = static_cast<int>(formationsPanels.size());
    // Also keeps the remainder below from dividing by zero.
    if (count == 0) return;
    Show(formationsPanels[static_cast<size_t>(std::clamp(currentFormationsPanelNum, 0, count - 1))], false);
    // Wraps round in both directions. With 3 panels, 3 becomes 0, and -1 becomes 2: in C++ -1 % 3
    // is -1, adding 3 gives 2, and the last remainder brings results of 3 or more back into range.
    currentFormationsPanelNum = (num % count + count) % count;
    Show(formationsPanels[static_cast<size_t>(currentFormationsPanelNum)], true);
    ShowTired();
}

void ManagerModeCont::FormationsRightButton() {
    ShowFormationPanel(currentFormationsPanelNum + 1);
}

void ManagerModeCont::FormationsLeftButton() {
    ShowFormationPanel(currentFormationsPanelNum - 1);
}

void ManagerModeCont::MatchFinished() {
    if (matchFinish) return;
    // Set before anything else, so a repeated call cannot blow the final whistle or schedule the
    // finish button twice.
    matchFinish = true;
    if (soundController) soundController->PlayFinalRefWhistleSounds();
    Show(deactivateFormations, true);
    Show(playB, false);
    Show(stopB, false);
    Show(speedButton, false);
    if (managerButtons) managerButtons->IsPlaying(false);
    engine::Time::SetTimeScale(kNormalSpeed);
    if (GameManager* gm = GameManager::manager) {
        const MatchState* s = managerModeMatch ? managerModeMatch->State() : nullptr;
        // The final score is handed to the game manager before the finish button appears; without
        // a match state it is 0 to 0.
        gm->team1GoalsForGroup = s ? s->team1Score : 0;
        gm->team2GoalsForGroup = s ? s->team2Score : 0;
    }
    Invoke(&ManagerModeCont::LateFinishButton, kFinishButtonDelay);
}

void ManagerModeCont::LateFinishButton() {
    Show(finishB, true);
}

void ManagerModeCont::FinishButtonClick() {
    // Leaving the match is the director's work; with no director the tap does nothing.
    if (SetPieceDirector::director) SetPieceDirector::director->ShowMatchEnd();
}

void ManagerModeCont::ManagerModeTutoNext() {
    Show(managerTuto1, false);
    // Without the tactic panel nothing else brings the second overlay.
    if (!tactics) Show(managerTuto2, true);
}

// Hides both overlays, whichever is up, and saves the flag that InitManagerModeController tests,
// so the tutorial is not brought up for the next match.
void ManagerModeCont::ManagerModeTutoDone() {
    Show(managerTuto1, false);
    Show(managerTuto2, false);
    if (GameManager* gm = GameManager::manager) {
        gm->managerTutoDone = true;
        gm->Save();
    }
}

void ManagerModeCont::OppoChangeSomePlayers() {
    if (!matchFinish && opponentAI) opponentAI->ChangeRandomPlayers();
}

}  // namespace game
