/*
 * Turns a goal, card or injury into a show: the commentary, icons and log entries go out, the
 * match state changes, and play pauses until the show ends. An event that arrives while
 * isScoreboardShowing is set is queued by Wait; otherwise it ends in ShowGoalE, which sets that
 * flag and pauses the match. EndEventShow clears the flag, after which ServeWaiting can start the
 * next queued event. Substitutions have their own pair, ShowSub and EndSubShow, which share the
 * flag but do not enter the queue.
 */
#include "game/manager/MatchShows.h"

#include <algorithm>

#include "engine/core/Events.h"
#include "engine/core/Random.h"
#include "game/manager/MatchCommentary.h"
#include "game/manager/MatchSide.h"
#include "game/manager/MatchSimulation.h"
#include "game/manager/ShowHooks.h"

namespace game {

namespace {

// The text for the goal's log entry; a goal from open play takes the default branch.
const char* FromName(MatchShows::From from) {
    switch (from) {
        case MatchShows::From::Freekick:
            return "freekick";
        case MatchShows::From::Penalty:
            return "penalty";
        default:
            return "attack";
    }
}

}  // namespace

// Keeps references, so the simulation, the hooks and the generator must outlive this object.
MatchShows::MatchShows(MatchSimulation& m, ShowHooks& h, engine::RandomGenerator& r)
    : match(m), hooks(h), rng(r) {}

void MatchShows::Talk(const std::string& line) {
    if (!line.empty()) hooks.NewTalk(line);
}

// A missing footballer gives an empty name, so a goal can still be shown and logged.
std::string MatchShows::NameOf(bool isTeam1, int shooterN) {
    const Footballer* f = match.Side(isTeam1).Shooter(shooterN);
    return f ? f->actorName : std::string();
}

// A refused event also clears isMatchInPosition, because no show will follow whose end would let
// the clock run again.
bool MatchShows::Playable(bool isTeam1, int shooterN) {
    const Footballer* f = match.Side(isTeam1).Shooter(shooterN);
    if (f && !f->isRedCard && !f->isInjury) return true;
    match.state.isMatchInPosition = false;
    return false;
}

// True means the event was queued and the caller must stop at once. The score, cards and ratings
// stay as they are until the replay.
bool MatchShows::Wait(int kind, bool isTeam1, int shooterN, From from) {
    if (!isScoreboardShowing) return false;
    waiting.push_back({kind, isTeam1, shooterN, from});
    return true;
}

void MatchShows::ServeWaiting() {
    // The flag is tested on each pass: a replayed event that starts its show ends the loop, while
    // one refused by Playable leaves the flag down, so the next is tried in the same call.
    while (!isScoreboardShowing && !waiting.empty()) {
        // Copied before pop_front, which would leave a reference dangling.
        const Pending next = waiting.front();
        waiting.pop_front();
        switch (next.kind) {
            case 0:
                ShowGoal(next.isTeam1, next.shooterN, next.from);
                break;
            case 1:
                ShowYellowCard(next.isTeam1, next.shooterN);
                break;
            case 2:
                ShowRedCard(next.isTeam1, next.shooterN);
                break;
            default:
                ShowInjury(next.isTeam1, next.shooterN);
                break;
        }
    }
}

void MatchShows::ShowGoal(bool isTeam1, int shooterN, From from) {
    if (Wait(0, isTeam1, shooterN, from)) return;
    MatchState& s = match.state;
    s.positionPossibility -= 0.35f;
    const std::string name = NameOf(isTeam1, shooterN);
    Talk(MatchCommentary::Goal(rng, name, shooterN > 9));
    hooks.PlayThisSound(0);
    hooks.ShowIconOnSofa(s.timeCount, 0);
    hooks.ShowAnEvent(0, isTeam1, name);
    // Team 2's keeper scoring changes no rating.
    if (isTeam1 || shooterN <= 9) match.ChangeRatings(isTeam1, shooterN, rng.RangeFloat(0.75f, 2.1f));
    // Must be set before ShowGoalE, which writes it into the goal's log entry.
    goalFrom = from;
    ShowGoalE(isTeam1, true, false, shooterN, false);
}

void MatchShows::EmitCard(const char* card, bool isTeam1, int shooterN) {
    engine::Events::Emit({{"event", "mm_card"},
                          {"minute", match.Minute()},
                          {"team", isTeam1 ? 1 : 2},
                          {"card", card},
                          {"shooter", shooterN},
                          {"name", NameOf(isTeam1, shooterN)}});
}

void MatchShows::ShowYellowCard(bool isTeam1, int shooterN) {
    // Playable runs on arrival and again on replay, so a footballer sent off or hurt while this
    // event waited is not booked.
    if (!Playable(isTeam1, shooterN) || Wait(1, isTeam1, shooterN)) return;
    Footballer& f = *match.Side(isTeam1).Shooter(shooterN);
    f.isYellowCard = true;
    match.ShowYellowCard(isTeam1);
    if (shooterN <= 9) Talk(MatchCommentary::Yellow(rng, f.actorName));
    hooks.ShowIconOnSofa(match.state.timeCount, 1);
    if (match.IsPlayerSide(isTeam1)) hooks.ShowCardInjuryToPlayer(0, shooterN + 1);
    hooks.ShowAnEvent(1, isTeam1, f.actorName);
    EmitCard("yellow", isTeam1, shooterN);
    // Bookings go by shirt number, so a footballer moved to another slot keeps his.
    std::vector<int>& booked = isTeam1 ? team1YellowCards : team2YellowCards;
    // The yellow has already been shown and counted, so a second booking adds both a yellow and a
    // red to the statistics. ShowRedCard is not queued, since isScoreboardShowing is still false
    // here, and it starts the one show for both cards.
    if (std::find(booked.begin(), booked.end(), f.num) != booked.end()) {
        ShowRedCard(isTeam1, shooterN);
        return;
    }
    booked.push_back(f.num);
    ShowGoalE(isTeam1, false, false, shooterN, false);
}

void MatchShows::ShowRedCard(bool isTeam1, int shooterN) {
    if (!Playable(isTeam1, shooterN) || Wait(2, isTeam1, shooterN)) return;
    Footballer& f = *match.Side(isTeam1).Shooter(shooterN);
    hooks.ShowIconOnSofa(match.state.timeCount, 2);
    hooks.PlayThisSound(6);
    // Marked as lost before ReplaceLostTakers looks for a fit starter to take over his set pieces.
    f.isRedCard = true;
    f.ratingValue -= 2.0f;
    f.isPlaying = false;
    match.ShowRedCard(isTeam1);
    if (shooterN <= 9) Talk(MatchCommentary::Red(rng, f.actorName));
    match.Side(isTeam1).ReplaceLostTakers(shooterN);
    if (match.IsPlayerSide(isTeam1)) hooks.ShowCardInjuryToPlayer(1, shooterN + 1);
    hooks.ShowAnEvent(2, isTeam1, f.actorName);
    EmitCard("red", isTeam1, shooterN);
    ShowGoalE(isTeam1, false, true, shooterN, false);
}

void MatchShows::ShowInjury(bool isTeam1, int shooterN) {
    if (!Playable(isTeam1, shooterN) || Wait(3, isTeam1, shooterN)) return;
    Footballer& f = *match.Side(isTeam1).Shooter(shooterN);
    hooks.PlayThisSound(7);
    f.isInjury = true;
    f.isPlaying = false;
    if (shooterN <= 9) Talk(MatchCommentary::Injury(rng, f.actorName));
    match.Side(isTeam1).ReplaceLostTakers(shooterN);
    if (match.IsPlayerSide(isTeam1)) hooks.ShowCardInjuryToPlayer(2, shooterN + 1);
    hooks.ShowAnEvent(3, isTeam1, f.actorName);
    engine::Events::Emit({{"event", "mm_injury"},
                          {"minute", match.Minute()},
                          {"team", isTeam1 ? 1 : 2},
                          {"shooter", shooterN},
                          {"name", f.actorName}});
    // isRed is passed as true for an injury too: in ShowGoalE it stands for losing the footballer,
    // which makes the player's side open its tactics afterwards.
    ShowGoalE(isTeam1, false, true, shooterN, true);
}

void MatchShows::ShowGoalE(bool t1M, bool isGoal, bool isRed, int shtN, bool isInjury) {
    MatchState& s = match.state;
    isScoreboardShowing = true;
    match.IsMatchPlaying(false);
    // Both flags are reset for each show, so a loss in an earlier one cannot open the tactics or
    // ask for a substitution after this one.
    tempBoolForLateOpeningTactics = false;
    lateOpponentAIChange = false;
    showShooter = shtN;
    if (isGoal) {
        // Raised before the log entry below, which therefore carries the new score.
        match.AddScore(t1M);
        hooks.ShowScore();
        engine::Events::Emit({{"event", "mm_goal"},
                              {"minute", match.Minute()},
                              {"team", t1M ? 1 : 2},
                              {"scorer", shtN},
                              {"name", NameOf(t1M, shtN)},
                              {"from", FromName(goalFrom)},
                              {"score", {s.team1Score, s.team2Score}}});
    } else if (match.IsPlayerSide(t1M)) {
        hooks.CardShowed(true, shtN);
        if (isRed) {
            hooks.CardShowed(true, shtN);
            tempBoolForLateOpeningTactics = true;
        }
    } else {
        hooks.CardShowed(false, shtN);
        // An opponent's red card leaves this false, so it leads to no substitution.
        lateOpponentAIChange = isInjury;
        if (isRed) hooks.CardShowed(false, shtN);
    }
    hooks.StartEventShow();
}

void MatchShows::EndEventShow() {
    match.state.isMatchInPosition = false;
    isScoreboardShowing = false;
    // The player must answer the loss of a footballer; the opponent replaces his injured one.
    if (tempBoolForLateOpeningTactics) {
        // Play stays paused on this branch until a later IsMatchPlaying(true).
        hooks.OpenTactics();
    } else {
        match.IsMatchPlaying(true);
    }
    if (lateOpponentAIChange) hooks.SubThisPlayer(showShooter);
    hooks.CalculateTeamPowersAndProbabilities();
}

void MatchShows::ShowGoalFromPlay(bool isFreekick) {
    // Equal flags mean team 1 kicks: either the player kicks and is team 1, or the opponent kicks
    // and the player is team 2 (false == false).
    const bool kickerTeam1 = match.state.isPlayerUsing == match.state.isPlayerT1;
    const SquadData& squad = match.Side(kickerTeam1).Squad();
    const int scorer = isFreekick ? squad.freekickUserNum : squad.penaltyUserNum;
    // A set-piece goal leaves the gained attack alone.
    ShowGoal(kickerTeam1, scorer, isFreekick ? From::Freekick : From::Penalty);
}

void MatchShows::MissFreekickTalk() {
    Talk(MatchCommentary::FreekickMissed(rng));
}

void MatchShows::MissPenaltyTalk() {
    Talk(MatchCommentary::PenaltyMissed(rng));
}

void MatchShows::ShowSub(bool isTeam1, const std::string& entPl, const std::string& extPl) {
    // The line-up lists log the substitution itself; this is its show.
    if (tacticPanelActive) return;
    Talk(MatchCommentary::Substitution(rng, entPl, extPl));
    // Set without asking Wait: a substitution is shown at once, but events arriving during it are
    // queued.
    isScoreboardShowing = true;
    match.IsMatchPlaying(false);
    hooks.StartSubShow(isTeam1, entPl, extPl);
}

void MatchShows::EndSubShow() {
    match.state.positionPossibility -= 0.1f;
    match.IsMatchPlaying(true);
    isScoreboardShowing = false;
}

}  // namespace game
