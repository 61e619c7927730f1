/*
 * Runs the hub screen from the career state in the game manager. Start either finishes a match
 * just played, through AfterMatchValues, or reloads the career, and then fills the team and
 * opponent boxes. The way to the next match goes through NextRoundButton, StartMatch,
 * NextRoundAnimation and WhichTour. A finished match comes back through a later Start, and
 * AfterMatchButton pays its rewards and advances the round. Between the opening of the after-match
 * panel and that button, afterMatchPending makes Save() hold back. Update polls the manager for
 * the bars, counters and match rights.
 */
#include "game/career/LoadoutSc.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/career/GroupStage.h"
#include "game/career/Groups.h"
#include "game/career/MatchDayPanel.h"
#include "game/career/MatchRights.h"
#include "game/career/Matches.h"
#include "game/career/PlayerLevel.h"
#include "game/career/Playoffs.h"
#include "game/career/Upgrade.h"
#include "game/career/ZuvoPlayoffs.h"
#include "game/core/Counters.h"
#include "game/core/DeviceClock.h"
#include "game/core/GameManager.h"
#include "game/core/GsWorld.h"
#include "game/core/TeamController.h"
#include "game/core/TeamsList.h"
#include "game/core/TeamsScriptable.h"
#include "game/frontend/AdsManager.h"
#include "game/squad/Formation.h"
#include "game/squad/ShooterSelection.h"
#include "game/squad/Tactics.h"
#include "game/ui/FlagGraphic.h"
#include "game/ui/UiKit.h"
#include "game/ui/UiProgressBar.h"

namespace game {

using UiKit::Show;
using UiKit::Write;

namespace {

// Rounds 0 to 4 are the play-offs, 5 to 7 the group match days, 8 to 11 the knock-outs with the
// final last. The range tests below depend on these limits meeting without a gap.
constexpr int kFirstGroupRound = 5;
constexpr int kLast16Round = 8;
constexpr int kSemiFinalRound = 10;
constexpr int kFinalRound = 11;
// The matchResult code for a defeat; a win is 1 and a draw 0, as DecideUnplayedGroupMatch writes
// them.
constexpr int kLost = 2;

// A play-off team's next opponent at rounds 0 to 4: a team number, or one of these.
constexpr int kGroupOpponent = -1;
// The special values are negative so that none can be mistaken for a team number, which is an
// index into the team list.
constexpr int kUnknown = -2;
constexpr int kRoundOneWinner = -3;
constexpr int kRoundTwoWinner = -4;
// The column is the current round itself, so team 20 at round 1 reads opponents[1],
// kRoundOneWinner, which FindNextOppo replaces with gs->roundOneWinner.
struct PlayoffRow {
    int team;
    std::array<int, 5> opponents;
};
// Team 25, for example, is shown team 32 in rounds 0 to 3 and team 36 in round 4. A play-off team
// without a row here would leave the opponent box as it was.
constexpr std::array<PlayoffRow, 8> kPlayoffOpponents{{
    {1, {33, 20, kGroupOpponent, kGroupOpponent, kGroupOpponent}},
    {33, {1, 20, kGroupOpponent, kGroupOpponent, kGroupOpponent}},
    {20, {kUnknown, kRoundOneWinner, kGroupOpponent, kGroupOpponent, kGroupOpponent}},
    {6, {19, 19, 19, kGroupOpponent, kGroupOpponent}},
    {19, {6, 6, 6, kGroupOpponent, kGroupOpponent}},
    {25, {32, 32, 32, 32, 36}},
    {32, {25, 25, 25, 25, 36}},
    {36, {kUnknown, kUnknown, kUnknown, kUnknown, kRoundTwoWinner}},
}};

// Rounds to the nearest whole number, halves away from zero: 49.5 gives 50, where a plain cast
// would give 49.
int Rounded(float value) {
    return static_cast<int>(std::lround(value));
}

}  // namespace

void LoadoutSc::Awake() {
    gameManager = GameManager::manager;
    // A world already set on this component wins; the manager's is only the fallback. Without
    // either, the group tables are neither recorded nor loaded.
    if (gameManager && !gs) gs = gameManager->gs;
    if (!teamsList) teamsList = engine::FindObjectOfType<TeamsList>(true);
    Invoke(&LoadoutSc::WaitForWaitP, 1.0f);
    if (gameManager && !gameManager->loadoutTutoDone) Show(tutoOb, true);
}

void LoadoutSc::WaitForWaitP() {
    Show(waitP, false);
}

// The order matters: selFlag must be set before any lookup of the player's team, the match outcome
// settled before the round name and opponent are written, and the level calculated before EmitHub
// reports it.
void LoadoutSc::Start() {
    if (!gameManager) return;
    GameManager& gm = *gameManager;
    if (upgrade) {
        upgrade->gameManager = &gm;
        upgrade->TirMotValues();
    }
    selFlag = gm.selectedCountry;
    CreateSquad();
    Invoke(&LoadoutSc::LateLineupSet, 0.15f);
    // A group flag without afterGame means the match was never played. The call below sets
    // afterGame when it can decide the match, so the next block then treats it like a played one.
    if (gm.afterGroupGame && !gm.afterGame) DecideUnplayedGroupMatch();
    if (gm.afterGame) {
        if (gm.afterGroupGame) {
            // Both flags are cleared as they are used, so opening the hub again does not record
            // the same result a second time.
            gm.afterGroupGame = false;
            SetGroupMatchScores(gm.playingTeam1, gm.playingTeam2, gm.team1GoalsForGroup, gm.team2GoalsForGroup);
        }
        AfterMatchValues();
        gm.afterGame = false;
    } else {
        // No match to count: a reward held from a match given up is not paid.
        gm.unpaidGem = 0;
        gm.unpaidExp = 0;
        if (gm.currentRound != 0) Load();
        if (gm.currentRound == 0) {
            // A career's first visit starts the squad half fresh.
            gm.motivation = 50.0f;
            gm.tired = 50.0f;
            Save();
            if (!PlayerIsPlayoffTeam()) NextOpponent(GroupOpponent(0));
        }
        // The saved tables are read only when there is no match to count. A result just recorded
        // reaches the saved copy later, in AfterMatchButton.
        GroupScoresLoad();
    }
    CalculateLevel();
    InitPlayerValues();
    RoundName(roundName);
    FindNextOppo();
    EmitHub();
}

// Needs a game manager, which Start has checked. Without a prefab or a TeamController on it,
// teamController stays null, and the later steps fall back on the manager's numbers or skip the
// squad.
void LoadoutSc::CreateSquad() {
    const TeamsScriptable* team = Team(gameManager->selectedCountry);
    engine::GameObject* squad = team && team->teamPrefab ? engine::Instantiate(team->teamPrefab) : nullptr;
    teamController = squad ? squad->GetComponent<TeamController>() : nullptr;
    if (!teamController) {
        engine::Log::Warning("hub: team ", gameManager->selectedCountry, " has no squad to line up");
        return;
    }
    const GameManager& gm = *gameManager;
    // A career that never saved a line-up plays the squad as it comes.
    if (!gm.shirtNumFormationSort.empty()) {
        teamController->GetSavedInfosFromGM(gm.formationSortNum, gm.playingStyleNum, gm.keeper1ShirtNum,
                                            gm.keeper2ShirtNum, gm.shirtNumFormationSort);
    }
}

// Runs 0.15 seconds after Start has created the squad. It hands the squad to the tactic panel, the
// taker panel and the line-up list, then writes the labels from the squad's own numbers.
void LoadoutSc::LateLineupSet() {
    if (!teamController) {
        // With no squad only the two labels can be set. A number of 0 has no label, so the text
        // then stays as it is.
        LineUpChange(gameManager ? gameManager->formationSortNum : 0);
        PlayingStyleChange(gameManager ? gameManager->playingStyleNum : 0);
        return;
    }
    TeamController& team = *teamController;
    team.CreateShooterList(false);
    if (tactics) {
        tactics->teamController = teamController;
        tactics->LineupButtonSorting(team);
    }
    if (takers) takers->FindTeamController(team);
    LineUpChange(team.formationSortNum);
    if (formationPlayerTactic) formationPlayerTactic->SetStartFormation(team);
    PlayingStyleChange(team.playingStyle);
}

void LoadoutSc::OpenTactics() {
    // In its hub mode (set when the panel is built) every change is free and saved on closing.
    if (tactics && teamController) tactics->Open();
}

// Reads the manager afresh each frame, so code that changes cash, gems or fitness need not tell
// the hub to redraw.
void LoadoutSc::Update() {
    if (!gameManager) return;
    const GameManager& gm = *gameManager;
    // The bars take a fraction while the manager counts to 100: a motivation of 50 fills the bar
    // to 0.5.
    if (atts[2]) atts[2]->SetValue(gm.motivation / 100.0f);
    if (atts[3]) atts[3]->SetValue(gm.tired / 100.0f);
    Write(attValue[2], std::to_string(Rounded(gm.motivation)));
    Write(attValue[3], std::to_string(Rounded(gm.tired)));
    Write(cash, std::to_string(gm.cash));
    Write(gem, std::to_string(gm.gem));
    Write(level, std::to_string(gm.level));
    HakControl();
    const bool open = tactics && tactics->IsOpen();
    // True only in the frame where the panel is first seen closed after being open. Changes made
    // there went straight into the squad, so the labels are brought up to date once here.
    if (tacticsOpen && !open && teamController) {
        LineUpChange(teamController->formationSortNum);
        PlayingStyleChange(teamController->playingStyle);
    }
    tacticsOpen = open;
}

const std::vector<std::shared_ptr<TeamsScriptable>>& LoadoutSc::Teams() const {
    // The function returns a reference, so the empty case needs a list that outlives the call.
    static const std::vector<std::shared_ptr<TeamsScriptable>> none;
    if (teamsList) return teamsList->teams;
    return gameManager ? gameManager->career.teams : none;
}

void LoadoutSc::SetGroupMatchScores(int team1, int team2, int team1Goals, int team2Goals) {
    if (gs) GroupStage::RecordPlayerMatch(*gs, Teams(), team1, team2, team1Goals, team2Goals);
}

void LoadoutSc::GroupScoresLoad() {
    if (gs) gs->GroupScoresLoad(Teams());
}

void LoadoutSc::GroupScoresSave() {
    if (gs) gs->GroupScoresSave(Teams());
}

void LoadoutSc::DecideUnplayedGroupMatch() {
    // The play scene could not start the managed match and sent the player back: the match is
    // decided as the other teams' are, so the group stage goes on.
    GameManager& gm = *gameManager;
    const int t1 = gm.playingTeam1;
    const int t2 = gm.playingTeam2;
    const auto& teams = Teams();
    // Team numbers outside the list cannot be drawn. Dropping the group flag and leaving afterGame
    // unset sends Start down its no-match path.
    if (t1 < 0 || t2 < 0 || t1 >= static_cast<int>(teams.size()) || t2 >= static_cast<int>(teams.size())) {
        gm.afterGroupGame = false;
        return;
    }
    // The draw writes both rows; they are put back so the result goes in once, as a played match's.
    const std::vector<int> row1 = teams[static_cast<size_t>(t1)]->groupScores;
    const std::vector<int> row2 = teams[static_cast<size_t>(t2)]->groupScores;
    Matches draw(teams);
    draw.round = gm.currentRound;
    const std::array<int, 4> result = draw.GroupMatch(t1, t2);
    teams[static_cast<size_t>(t1)]->groupScores = row1;
    teams[static_cast<size_t>(t2)]->groupScores = row2;
    gm.team1GoalsForGroup = result[2];
    gm.team2GoalsForGroup = result[3];
    // The goals come in the order of the two teams, so they are turned to the player's side first.
    // If the player is t2 and the draw ends 1-3, mine is 3, theirs is 1 and matchResult becomes 1.
    const bool playerFirst = t1 == gm.selectedCountry;
    const int mine = playerFirst ? result[2] : result[3];
    const int theirs = playerFirst ? result[3] : result[2];
    gm.matchResult = mine > theirs ? 1 : mine < theirs ? kLost : 0;
    // The group flag is left set on purpose for Start, which still has to record the goals in the
    // tables.
    gm.afterGame = true;
}

// Gives null for a negative or too large number and when there is no list, so callers can pass
// unchecked numbers but must test the result. The pointer is borrowed: the shared_ptr in the list
// owns the team.
const TeamsScriptable* LoadoutSc::Team(int teamNum) const {
    const std::vector<std::shared_ptr<TeamsScriptable>>* teams =
        teamsList ? &teamsList->teams : gameManager ? &gameManager->career.teams : nullptr;
    if (!teams || teamNum < 0 || teamNum >= static_cast<int>(teams->size())) return nullptr;
    return (*teams)[static_cast<size_t>(teamNum)].get();
}

bool LoadoutSc::PlayerIsPlayoffTeam() const {
    const TeamsScriptable* team = Team(selFlag);
    return team && team->playoffTeam;
}

// Gives 0 when the team or match day does not exist, but 0 is also a real team's number. A caller
// cannot tell the two apart from the result alone.
int LoadoutSc::GroupOpponent(int matchDay) const {
    const TeamsScriptable* team = Team(selFlag);
    if (!team || matchDay < 0 || matchDay >= static_cast<int>(team->groupOppos.size())) return 0;
    return team->groupOppos[static_cast<size_t>(matchDay)];
}

void LoadoutSc::PaintFlag(const engine::Ref<FlagGraphic>& flag, int teamNum) const {
    const TeamsScriptable* team = Team(teamNum);
    if (!flag || !team) return;
    const auto* rect = flag->GetComponent<engine::RectTransform>();
    // The design is made for the flag's own size; 96 by 64 stands in when the object has no
    // RectTransform.
    flag->SetDesign(team->flagImage, rect ? rect->sizeDelta() : engine::Vector2(96, 64));
}

// Fills only the first two bars, which rest on the team's record. Update keeps the other two,
// motivation and tiredness, current.
void LoadoutSc::InitPlayerValues() {
    const TeamsScriptable* team = Team(selFlag);
    if (!team) return;
    Write(flagName, team->flagName);
    PaintFlag(flagImage, selFlag);
    if (atts[0]) atts[0]->SetValue(static_cast<float>(team->overall) / 100.0f);
    Write(attValue[0], std::to_string(team->overall));
    if (atts[1]) atts[1]->SetValue(static_cast<float>(team->exp) / 100.0f);
    Write(attValue[1], std::to_string(team->exp));
}

void LoadoutSc::RoundName(const engine::Ref<engine::Text>& theText) const {
    if (gameManager) Write(theText, GsWorld::RoundName(gameManager->currentRound));
}

void LoadoutSc::NextOpponent(int teamNum) {
    const TeamsScriptable* team = Team(teamNum);
    // An unknown number leaves both the box and knownOpponent alone, so the two keep agreeing with
    // each other.
    if (!team) return;
    knownOpponent = teamNum;
    Write(nextOpponentText, team->flagName + " | " + std::to_string(team->overall));
    PaintFlag(nextOpponentImg, teamNum);
}

void LoadoutSc::QuesMarkOnNextOppo() {
    knownOpponent = -1;
    Write(nextOpponentText, "?");
    if (nextOpponentImg) nextOpponentImg->SetUnknown();
}

// Reads the list as neighbouring pairs: 0 with 1, 2 with 3 and so on. A player who is not in it
// gets a "?" if from a play-off team; otherwise the box is left unchanged.
void LoadoutSc::NextOpponentFinder(const std::vector<std::int32_t>& dizi) {
    const auto at = std::find(dizi.begin(), dizi.end(), selFlag);
    if (at == dizi.end()) {
        if (PlayerIsPlayoffTeam()) QuesMarkOnNextOppo();
        return;
    }
    const auto i = static_cast<size_t>(at - dizi.begin());
    // The partner of an odd index is the one before, of an even index the one after: 5 gives 4,
    // and 4 gives 5. The size test below covers a last entry with no partner.
    const size_t other = i % 2 == 1 ? i - 1 : i + 1;
    if (other < dizi.size()) NextOpponent(dizi[other]);
}

// Picks the source by round: the fixed play-off table or first group match, then the group
// fixtures, then the Last 16 pairs. Rounds 9 and up leave the box as it is, so other code has to
// fill it.
void LoadoutSc::FindNextOppo() {
    if (!gameManager) return;
    const int round = gameManager->currentRound;
    if (round >= 0 && round < kFirstGroupRound) {
        if (!PlayerIsPlayoffTeam()) {
            // The group opponent is written first and the line after may replace it with "?", so
            // the order of these two must stay.
            NextOpponent(GroupOpponent(0));
            // Team 24's first opponent is team 0, a real team; elsewhere 0 is a qualifier not yet known.
            if (selFlag != 24 && GroupOpponent(0) == 0) QuesMarkOnNextOppo();
            return;
        }
        for (const PlayoffRow& row : kPlayoffOpponents) {
            if (row.team != selFlag) continue;
            // The round is 0 to 4 here by the outer test, which keeps the index inside the five
            // columns.
            const int pick = row.opponents[static_cast<size_t>(round)];
            if (pick == kUnknown) {
                QuesMarkOnNextOppo();
            } else if (pick == kGroupOpponent) {
                NextOpponent(GroupOpponent(0));
            } else if (pick == kRoundOneWinner) {
                NextOpponent(gs ? gs->roundOneWinner : 0);
            } else if (pick == kRoundTwoWinner) {
                NextOpponent(gs ? gs->roundTwoWinner : 0);
            } else {
                NextOpponent(pick);
            }
        }
        return;
    }
    if (round >= kFirstGroupRound && round < kLast16Round) {
        // Turns the round into a match day counted from 0: round 6 is match day 1.
        NextOpponent(GroupOpponent(round - kFirstGroupRound));
    } else if (round == kLast16Round && gs) {
        NextOpponentFinder(std::vector<int>(gs->groupWinners.begin(), gs->groupWinners.end()));
    }
}

// An empty question means the team is fit enough to go on. Otherwise the match waits for
// QuesTirMotYesButton, which calls StartMatch without asking again.
void LoadoutSc::NextRoundButton() {
    if (!gameManager) return;
    const std::string question = TeamCare::FitnessQuestion(gameManager->motivation, gameManager->tired);
    if (!question.empty()) {
        ShowTirMotQuesDialogue(question);
        return;
    }
    StartMatch();
}

void LoadoutSc::ShowTirMotQuesDialogue(const std::string& txt) {
    Show(quesDialogueForMot, true);
    Write(quesDialogueMotT, txt);
}

void LoadoutSc::QuesTirMotYesButton() {
    StartMatch();
    Show(quesDialogueForMot, false);
}

void LoadoutSc::StartMatch() {
    if (!gameManager) return;
    // A right's flag is true while it is used up, so the player is stopped only when both are
    // gone. The advert panel opens in place of the next round.
    if (gameManager->hak1 && gameManager->hak2) {
        IsWatchPanelOpen(true);
        return;
    }
    RoundName(nextRoundText);
    Show(nextRound, true);
    StartCoroutine(NextRoundAnimation());
}

engine::Routine LoadoutSc::NextRoundAnimation() {
    // The panel's band sweeps in from the left, holds, and the round's page follows.
    engine::RectTransform* band = nullptr;
    if (nextRound && nextRound->transform().childCount() > 0) {
        band = nextRound->transform().GetChild(0)->gameObject().GetComponent<engine::RectTransform>();
    }
    constexpr float kSweepSeconds = 0.3f;
    constexpr float kSweepFrom = -1600.0f;  // canvas units: off the widest screen
    // With no band the loop is skipped and the page still follows. Unscaled time keeps the sweep
    // moving even if the game's time scale is 0.
    for (float t = 0.0f; band && t < kSweepSeconds; t += engine::Time::unscaledDeltaTime()) {
        const float left = 1.0f - t / kSweepSeconds;
        // Squaring makes the band start fast and slow down as it arrives: halfway, at 0.15
        // seconds, left is 0.5 and the position is -1600 * 0.25 = -400.
        band->SetAnchoredPosition({kSweepFrom * left * left, 0.0f});
        co_await engine::NextFrame();
    }
    // The loop ends at or past the full time without drawing that last position, so the band is
    // put exactly in place here.
    if (band) band->SetAnchoredPosition({0.0f, 0.0f});
    // The hold is what remains of the whole sequence: 1.4 - 0.3 = 1.1 seconds.
    co_await engine::WaitForSecondsRealtime(kNextRoundSeconds - kSweepSeconds);
    NextRoundDone();
}

void LoadoutSc::NextRoundDone() {
    OpenToursPage(false);
    // Checked after the tour page opens, so a player already out sees the elimination panel as
    // well as the page.
    if (gameManager && gameManager->eliminated) Eliminated();
}

void LoadoutSc::OpenToursPage(bool menu) {
    Show(tours, true);
    Show(nextRound, false);
    WhichTour(menu);
}

// Shows one of the three stage pages and hides the other two, then passes the menu flag to that
// stage's own screen. A negative round shows none of them.
void LoadoutSc::WhichTour(bool menu) {
    if (!gameManager) return;
    const int round = gameManager->currentRound;
    Show(playoffs, round >= 0 && round < kFirstGroupRound);
    Show(groups, round >= kFirstGroupRound && round < kLast16Round);
    Show(roundOf16, round >= kLast16Round);
    if (round >= kLast16Round) {
        if (playoffsSc) playoffsSc->IsItMenu(menu);
    } else if (round >= kFirstGroupRound) {
        if (groupsSc) groupsSc->OpenGroups(menu);
    } else if (round >= 0) {
        if (playoffRoundsSc) playoffRoundsSc->ShowRound(menu);
        // These two rounds have a side known only from earlier results. They are the same rounds
        // at which the opponent table uses kRoundOneWinner and kRoundTwoWinner.
        if (round == 1 && gs) {
            PaintFlag(afcFourthImg, gs->roundOneWinner);
            if (const TeamsScriptable* t = Team(gs->roundOneWinner)) Write(afcFourthT, t->flagName);
        }
        if (round == 4 && gs) {
            PaintFlag(euroSemiImg, gs->roundTwoWinner);
            if (const TeamsScriptable* t = Team(gs->roundTwoWinner)) Write(euroSemiT, t->flagName);
        }
    }
}

void LoadoutSc::MatchDay(int team1Num, int team2Num) {
    playingTeam1 = team1Num;
    playingTeam2 = team2Num;
    if (matchDayPanel && gameManager)
        matchDayPanel->Open(team1Num, team2Num, GsWorld::RoundName(gameManager->currentRound), Teams());
    Show(matchDay, true);
}

void LoadoutSc::PlayMatchButton(bool) {
    if (matchDayPanel) matchDayPanel->PlayMatchButton();
}

UpgradeLines::Values LoadoutSc::CareValues() const {
    return upgrade ? upgrade->Values() : UpgradeLines::Values{};
}

// Applies the match's cost in fitness and works out the rewards, but pays nothing yet. The amounts
// wait in addCash, addGem and addExp, where a boost can still raise them, until AfterMatchButton.
void LoadoutSc::AfterMatchValues() {
    if (!gameManager) return;
    GameManager& gm = *gameManager;
    // Must be set before CalculateLevel and Save are reached below, since both would otherwise
    // write a half-finished match to the disk.
    afterMatchPending = true;
    afterRndBox = engine::Random::Range(0, HubRewards::kOffers);
    for (const auto& offer : doubles) Show(offer, false);
    HakSave();
    CalculateLevel();
    const UpgradeLines::Values values = CareValues();
    Write(afterMotDownT, "Motivation: -" + std::to_string(values.motDown));
    Write(afterTirDownT, "Tiredness: +" + std::to_string(values.tirDown));
    // Both care values are amounts of wear, so motivation gets the minus sign and tiredness the
    // plus: a motDown of 8 shows "Motivation: -8" and adds -8.
    gm.AddMotivation(static_cast<float>(-values.motDown));
    gm.AddTired(static_cast<float>(values.tirDown));
    // shownFirst keeps the rewards as first offered, while the three add fields change with a
    // boost. The after_match event reports the first set and the boost separately.
    shownFirst = HubRewards::For(gm.currentRound, gm.matchResult, afterRndBox);
    addCash = shownFirst.cash;
    addGem = shownFirst.gem;
    addExp = shownFirst.exp;
    Write(afterRes, shownFirst.result);
    if (!rewardTaken) Show(doubles[static_cast<size_t>(shownFirst.offer)], true);
    ShowRewards();
    Show(afterMatch, true);
    Save();
}

void LoadoutSc::ShowRewards() {
    Write(afterMCT, std::to_string(addCash));
    Write(afterMGT, std::to_string(addGem));
    Write(afterMET, std::to_string(addExp));
}

void LoadoutSc::AfterMatchButton() {
    // Only once per panel: a second tap must not count the round or pay again.
    if (!gameManager || !afterMatchPending) return;
    GameManager& gm = *gameManager;
    engine::Events::Emit({{"event", "after_match"},
                          {"round", gm.currentRound},
                          {"result", gm.matchResult},
                          {"cash", shownFirst.cash},
                          {"gem", shownFirst.gem},
                          {"exp", shownFirst.exp},
                          {"boost", boostTaken ? nlohmann::ordered_json(boostTaken) : nlohmann::ordered_json()}});
    // The round just played is kept, because currentRound moves on below while later tests still
    // ask about the old one.
    const int round = gm.currentRound;
    const bool lost = gm.matchResult == kLost;
    if (round >= kFirstGroupRound && round < kLast16Round) {
        Show(tours, true);
        Show(groups, true);
        if (groupsSc) {
            UiKit::Show(groupsSc->fixtures, false);
            groupsSc->ChangePage();
        }
        GroupScoresSave();
        // Saved with the continue step below, so the day and the Last 16 go to the disk together.
        if (round == kLast16Round - 1 && groupsSc) groupsSc->SetGroupsWinners(false);
    } else if (round >= 0 && round <= kFinalRound && lost) {
        // A lost play-off ends the career as a lost knock-out does: the winner's slot was the
        // player's only while the match was to be played.
        engine::Events::Emit({{"event", "eliminated"}, {"round", round}});
        // Called before the round is advanced, since it reports currentRound as the round in which
        // the career ended.
        Eliminated();
    } else if (round == kFinalRound) {
        engine::Events::Emit({{"event", "champion"}, {"round", round}, {"team", gm.selectedCountry}});
        // Must come before continueTour is cleared: EndCareer does nothing once that flag is
        // false, and the champion line would be missing.
        EndCareer("champion", round);
        gm.continueTour = false;
        gm.hak1 = false;
        gm.hak2 = false;
        gm.championed = true;
        gm.AddTitle(gm.selectedCountry);
        Save();
        Show(champion, true);
    } else if (round >= kLast16Round && round <= kSemiFinalRound) {
        Show(tours, true);
        Show(roundOf16, true);
        // A look at the bracket: the next round starts from the main page, past its checks.
        if (playoffsSc) playoffsSc->IsItMenu(true);
        if (round == kSemiFinalRound && gs) {
            // The opponent in the final is whichever of the two finalists is not the player. It is
            // set here because FindNextOppo has no case for round 11.
            NextOpponent(gs->finalTeams[0] == selFlag ? gs->finalTeams[1] : gs->finalTeams[0]);
        }
    } else if (round >= 0 && round < kFirstGroupRound) {
        SkipToMainMenu();
    }
    Counters::AddTo(gm.playedMatchNum, 1);
    Counters::AddTo(gm.currentRound, 1);
    RoundName(roundName);
    Counters::AddTo(gm.cash, addCash);
    Counters::AddTo(gm.gem, addGem);
    Counters::AddTo(gm.exp, addExp);
    gm.PayMatchReward();
    // The match's whole effect (the right used, fitness, rewards, the round) goes in this one save.
    afterMatchPending = false;
    // The experience has just grown, so the level is worked out again before the save that stores
    // it.
    CalculateLevel();
    Save();
    Show(afterMatch, false);
    // Uses the round already advanced: after round 5 the round is 6 and the box shows the opponent
    // of match day 1.
    if (round != kSemiFinalRound) FindNextOppo();
    if (playoffsSc) playoffsSc->SetTeams();
    engine::Events::Emit({{"event", "round"}, {"round", gm.currentRound}});
    EmitHub();
}

void LoadoutSc::SkipToMainMenu() {
    Show(tours, false);
    FindNextOppo();
    RoundName(roundName);
}

void LoadoutSc::Eliminated() {
    if (!gameManager) return;
    // The event goes out while continueTour is still true. On a second visit the flag is false, so
    // the panel shows again without another career_end line.
    EndCareer("eliminated", gameManager->currentRound);
    gameManager->continueTour = false;
    // With the after-match panel open the write is left to AfterMatchButton, which calls this
    // method and then saves.
    if (!afterMatchPending) gameManager->Save();
    Show(eliminated, true);
}

void LoadoutSc::EndCareer(const char* result, int round) {
    // The panel can be reached twice (the group stage's verdict, then the next round's check).
    if (!gameManager || !gameManager->continueTour) return;
    engine::Events::Emit({{"event", "career_end"}, {"result", result}, {"round", round}});
}

void LoadoutSc::ExitButton() {
    if (gameManager) gameManager->LoadSceneWithName("MainMenu", true);
}

// The hub's usual way to save: it writes through the manager and shows the saving notice. While
// the after-match panel is open it only logs, and the changes wait in the manager for the continue
// step.
void LoadoutSc::Save() {
    if (!gameManager) return;
    if (afterMatchPending) {
        // Written with the continue step, so a game killed now never counts the match twice.
        engine::Log::Info("hub: the after-match panel is open; saved when the player continues");
        return;
    }
    gameManager->Save();
    StartCoroutine(SavingShow());
}

engine::Routine LoadoutSc::SavingShow() {
    Show(saving, true);
    // The notice is on a timer of 0.4 seconds in real time and does not follow the write, which
    // was called before this routine started.
    co_await engine::WaitForSecondsRealtime(kSavingSeconds);
    Show(saving, false);
}

void LoadoutSc::Load() {
    if (gameManager) gameManager->Load();
}

// Formation numbers start at 1, so 3 reads kLabels[2], "4-3-3". Other numbers give an empty
// string, not null, which lets LineUpChange look at the first character without a null test.
const char* LoadoutSc::FormationLabel(int formationSortNum) {
    constexpr std::array<const char*, 8> kLabels{"4-5-1", "4-4-2", "4-3-3", "3-4-3",
                                                 "3-5-2", "3-6-1", "5-4-1", "5-3-2"};
    return formationSortNum >= 1 && formationSortNum <= 8 ? kLabels[static_cast<size_t>(formationSortNum - 1)]
                                                          : "";
}

const char* LoadoutSc::PlayingStyleLabel(int playingStyle) {
    constexpr std::array<const char*, 5> kLabels{
        "Controll ball and pass", "Stay back and counterattack", "Play on the opponent's court, attack",
        "Everybody come to the defence", "Play hard so your opponent can't play"};
    return playingStyle >= 1 && playingStyle <= 5 ? kLabels[static_cast<size_t>(playingStyle - 1)] : "";
}

// Stores the number in the squad first, because the tactic panel and the line-up list are then
// redrawn from the squad.
void LoadoutSc::LineUpChange(int liN) {
    if (teamController) {
        teamController->formationSortNum = liN;
        if (tactics) tactics->LineupButtonSorting(*teamController);
        if (formationPlayerTactic) formationPlayerTactic->SetStartFormation(*teamController);
    }
    // An empty label means a number outside 1 to 8. The text then keeps the last formation shown,
    // although the squad has already taken the number.
    if (*FormationLabel(liN)) Write(currentLineUpT, FormationLabel(liN));
}

void LoadoutSc::PlayingStyleChange(int plN) {
    if (teamController) teamController->playingStyle = plN;
    if (*PlayingStyleLabel(plN)) Write(currentPlStyleT, PlayingStyleLabel(plN));
}

void LoadoutSc::TutoDone() {
    if (!gameManager) return;
    gameManager->loadoutTutoDone = true;
    Show(tutoOb, false);
    // The flag is already in the manager, so with the after-match panel open it goes to the disk
    // with the continue step.
    if (!afterMatchPending) gameManager->Save();
}

// The number chooses the reward: 0 is cash, 1 and 2 give back that match right, and the boost
// numbers raise the rewards on the after-match panel. A boost that comes too late or second
// changes nothing.
void LoadoutSc::GiveReward(int num) {
    if (!gameManager) return;
    GameManager& gm = *gameManager;
    if (num == 0) {
        Counters::AddTo(gm.cash, kAdvertCash);
    } else if (num == 1 || num == 2) {
        (num == 1 ? gm.hak1 : gm.hak2) = false;
        IsWatchPanelOpen(false);
    } else if (HubRewards::IsBoost(num) && afterMatchPending && !rewardTaken) {
        // One boost a panel, and only while its rewards are still to be paid.
        const HubRewards::Rewards boosted =
            HubRewards::Boosted({shownFirst.result, addCash, addGem, addExp, 0}, num);
        addCash = boosted.cash;
        addGem = boosted.gem;
        addExp = boosted.exp;
        ShowRewards();
        // Boost numbers run on from kFirstBoost, so taking it away gives the index of the offer to
        // hide.
        Show(doubles[static_cast<size_t>(num - HubRewards::kFirstBoost)], false);
        rewardTaken = true;
        boostTaken = num;
    }
    Save();
}

void LoadoutSc::Advertise(int num) {
    if (AdsManager::instance) {
        AdsManager::instance->ShowRewardAd(num);
    } else {
        engine::Log::Warning("hub: no advert service for reward ", num);
    }
}

// Asks for the first right if it is used up, otherwise for the second. With both free there is
// nothing to earn and no advert is asked for.
void LoadoutSc::EarnBall() {
    if (!gameManager) return;
    if (gameManager->hak1) {
        Advertise(1);
    } else if (gameManager->hak2) {
        Advertise(2);
    }
}

void LoadoutSc::IsWatchPanelOpen(bool isOpen) {
    Show(watchAdsP, isOpen);
    // HakControl reads this flag to keep the waiting time current only while the panel is open.
    watchAdActive = isOpen;
}

void LoadoutSc::HakSave() {
    if (!gameManager) return;
    GameManager& gm = *gameManager;
    MatchRights::Use(gm.hak1, gm.hak2, gm.saveDate1, gm.saveDate2, DeviceClock::Now());
}

// Runs each frame from Update and frees a used right once enough time has passed since its saved
// date. Both rights are measured against one reading of the clock.
void LoadoutSc::HakControl() {
    if (!gameManager) return;
    GameManager& gm = *gameManager;
    const engine::NrbfDateTime now = DeviceClock::Now();
    // Takes the flag and the two counters by reference, so one body serves both rights and writes
    // straight into the manager and this component. For a free right it returns early, leaving the
    // counters at their last values.
    const auto right = [&](bool& used, const engine::NrbfDateTime& date, std::int64_t& totalSec,
                           std::int64_t& minutes, const engine::Ref<engine::Text>& text) {
        if (!used) {
            Write(text, "Active");
            if (text) text->SetColor(activeTextGreen);
            return;
        }
        totalSec = MatchRights::ElapsedSeconds(date, now);
        // Whole minutes, with the rest dropped: 150 seconds gives 2.
        minutes = totalSec / 60;
        Write(text, MatchRights::Countdown(totalSec));
        if (text) text->SetColor(UiKit::kWhite);
        // The countdown has already been written for this frame, so "Active" appears on the next
        // one.
        if (MatchRights::Recharged(totalSec)) used = false;
    };
    right(gm.hak1, gm.saveDate1, hak1Totalsec, hak1min, hak1text);
    right(gm.hak2, gm.saveDate2, hak2Totalsec, hak2min, hak2text);
    if (watchAdActive) {
        Write(watchAdWaitTimeT,
              MatchRights::FirstBack(MatchRights::ElapsedSeconds(gm.saveDate1, now),
                                     MatchRights::ElapsedSeconds(gm.saveDate2, now)));
    }
}

void LoadoutSc::AddHaks() {
    if (!gameManager) return;
    gameManager->hak1 = false;
    gameManager->hak2 = false;
}

// Refusal gives the reason as text, and an empty text means the massage may go ahead. Nothing is
// paid here; that happens in QuesDialogueYesButton.
void LoadoutSc::Massage() {
    if (!gameManager) return;
    const std::string no = TeamCare::Refusal(TeamCare::Kind::Massage, gameManager->cash, gameManager->motivation,
                                             gameManager->tired, CareValues());
    if (no.empty()) {
        ShowQuesDialogue(true);
    } else {
        ShowDialogue(no);
    }
}

void LoadoutSc::Motivation() {
    if (!gameManager) return;
    const std::string no = TeamCare::Refusal(TeamCare::Kind::Speech, gameManager->cash, gameManager->motivation,
                                             gameManager->tired, CareValues());
    if (no.empty()) {
        ShowQuesDialogue(false);
    } else {
        ShowDialogue(no);
    }
}

void LoadoutSc::ShowQuesDialogue(bool isMassage) {
    // Massage and speech share one dialogue and its Yes button carries no argument, so the choice
    // is remembered here.
    quesIsMassage = isMassage;
    Show(quesDialogue, true);
    const TeamCare::Kind kind = isMassage ? TeamCare::Kind::Massage : TeamCare::Kind::Speech;
    Write(quesDialogueCost, TeamCare::CostLine(kind, CareValues()));
    Write(quesDialogueValue, TeamCare::ValueLine(kind, CareValues()));
}

void LoadoutSc::QuesDialogueYesButton() {
    if (!gameManager) return;
    GameManager& gm = *gameManager;
    Show(quesDialogue, false);
    const TeamCare::Kind kind = quesIsMassage ? TeamCare::Kind::Massage : TeamCare::Kind::Speech;
    // Read once so that the price, the effect, the message and the event all use the same values.
    const UpgradeLines::Values values = CareValues();
    const int cost = TeamCare::Cost(kind, values);
    // The question stays up while the cash may change (an after-match step behind it).
    if (gm.cash < cost) {
        ShowDialogue("Not enough money!");
        return;
    }
    // Payment is an addition of the negative cost: a price of 100 adds -100. The cash test above
    // makes sure the amount is there.
    Counters::AddTo(gm.cash, -cost);
    if (quesIsMassage) {
        // A massage takes tirUp off the tiredness, while a speech adds motUp to the motivation.
        // Despite the name, tirUp improves the team by lowering a value.
        gm.AddTired(static_cast<float>(-values.tirUp));
    } else {
        gm.AddMotivation(static_cast<float>(values.motUp));
    }
    ShowDialogue(TeamCare::DoneLine(kind, values));
    engine::Events::Emit({{"event", "care"},
                          {"kind", quesIsMassage ? "massage" : "speech"},
                          {"cost", cost},
                          {"value", quesIsMassage ? values.tirUp : values.motUp}});
    Save();
}

void LoadoutSc::ShowDialogue(const std::string& type) {
    Show(dialogue, true);
    Write(dialogueText, type);
}

// Finds the level from the total experience and fills the slider with the progress inside that
// level's band. With limits 300 and 800, an experience of 550 gives 250 / 500 = 0.5.
void LoadoutSc::CalculateLevel() {
    if (!gameManager) return;
    const PlayerLevel::Band band = PlayerLevel::For(gameManager->exp);
    gameManager->level = band.level;
    LevelSliderValues(band.sliderMin, band.sliderMax);
    if (levelSli) {
        // A band whose limits are equal would give a span of 0, so at least 1 is used to avoid
        // dividing by zero.
        const float span = static_cast<float>(std::max(1, levelSliMax - levelSliMin));
        levelSli->SetValue(static_cast<float>(gameManager->exp - levelSliMin) / span);
    }
    if (!afterMatchPending) gameManager->Save();
}

void LoadoutSc::LevelSliderValues(int min, int max) {
    levelSliMin = min;
    levelSliMax = max;
}

// Records a snapshot of the hub's state. Start and AfterMatchButton call it last, once the round,
// rewards and level have settled.
void LoadoutSc::EmitHub() const {
    if (!gameManager) return;
    const GameManager& gm = *gameManager;
    engine::Events::Emit({{"event", "hub"},
                          {"round", gm.currentRound},
                          {"cash", gm.cash},
                          {"gem", gm.gem},
                          {"exp", gm.exp},
                          {"level", gm.level},
                          {"motivation", gm.motivation},
                          {"tired", gm.tired},
                          {"hak1", gm.hak1},
                          {"hak2", gm.hak2}});
}

}  // namespace game
