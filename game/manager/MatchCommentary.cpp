/*
 * Builds the match commentary, one sentence for each event. The functions put the team or player
 * names into a short list of templates, and Pick draws one of them with the caller's generator.
 * Nothing is stored between calls, so the same generator state and names give the same line. The
 * position of a template is what the draw selects: adding, removing or moving one changes which
 * text a given seed produces.
 */
#include "game/manager/MatchCommentary.h"

#include <vector>

#include "engine/core/Random.h"

namespace game {

namespace {

// One template by a uniform index; the list is in draw order, and an empty entry says nothing.
std::string Pick(engine::RandomGenerator& rng, const std::vector<std::string>& lines) {
    // The upper bound has to be exclusive: three lines give an index of 0, 1 or 2. The list must
    // hold at least one entry, since there is no element to return from an empty one.
    return lines[static_cast<size_t>(rng.RangeInt(0, static_cast<int>(lines.size())))];
}

}  // namespace

std::string MatchCommentary::Opening(Rng& rng) {
    return Pick(
        rng, {"Good evening dear football lovers. I hope it will be a fun match with plenty of chances to "
              "score. And we talk the game, not the referees",
              "I hope we will watch a match without injury and with many positions. Have fun watching you "
              "all. I'm your announcer text-man.",
              "Happy evening to you all. I will assist you in this important encounter. I hope the players "
              "are not injured and it will be an enjoyable night. Have fun watching you all."});
}

// The team name lands at the start of two templates and at the end of the other two, so it has to
// read well in both places, without an article of its own.
std::string MatchCommentary::Possession(Rng& rng, const std::string& t) {
    return Pick(rng, {t + " has the ball", t + " passes the ball",
                      "In these minutes, the control of the ball is in the " + t,
                      "The ball is in control of the " + t});
}

std::string MatchCommentary::HalfTime(Rng& rng) {
    return Pick(rng, {"It's half time.", "Half time.", "Half time. 15 minutes break. "});
}

// Takes the winner's name alone; a level score has no winner and goes to Draw instead.
std::string MatchCommentary::Winner(Rng& rng, const std::string& n) {
    return Pick(rng, {"Game is over " + n + " won.", "The referee blew the final whistle. " + n + " won.",
                      "This was a fun match to watch and it's over. " + n + " won."});
}

std::string MatchCommentary::Draw(Rng& rng) {
    return Pick(rng, {"Match is over. Result is DRAW.", "DRAW. Dear football lovers. Have a nice day.",
                      "The teams could not beat each other. DRAW"});
}

// The attacking side comes first and the defending side second. Swapping them still compiles, but
// would credit the clearance in the second template to the attackers.
std::string MatchCommentary::Corner(Rng& rng, const std::string& a, const std::string& d) {
    return Pick(rng, {"A good try wins corner for " + a, d + " blocks the goal and clears the ball ",
                      a + " made a good attack but could not find the goal. ",
                      a + " is dangerous but could not find the goal. "});
}

// Same order as Corner: the offside is given against a, and d is the side whose defence stepped
// up.
std::string MatchCommentary::Offside(Rng& rng, const std::string& a, const std::string& d) {
    return Pick(rng, {"Offside for " + a, d + " put their defense forward and offside"});
}

// The flag changes nothing but the spacing of the fourth template. Both sides have six entries in
// the same order, so a draw of index 3 picks the castle line whichever team attacks.
std::string MatchCommentary::Miss(Rng& rng, const std::string& a, const std::string& d, bool team1Attacks) {
    // Team 2's castle line carries a second closing space.
    return Pick(
        rng, {"Good try from " + a + " but they didn't get what they wanted. ",
              a + " is dangerous but no results. ", a + " made a good attack but could not find the goal. ",
              d + (team1Attacks ? " players are defending their castle. "
                                : " players are defending their castle.  "),
              a + " is keep coming. If they keep playing like this, maybe they can score. ",
              a + " had a good opportunity but they wasted it.  "});
}

std::string MatchCommentary::Goal(Rng& rng, const std::string& p, bool keeperScored) {
    // Returns before Pick, so a keeper's goal takes no number from the generator and the next
    // random event gets the one a normal goal would have used. The scorer's name is ignored here.
    if (keeperScored) return "That was interesting. The goalkeeper scored. It is a goal.";
    return Pick(rng,
                {"GOAL! GOAL! GOAL!! . . .  " + p + " scores the goal", "GOALLLL!! " + p + " scores the goal",
                 p + " " + p + " " + p + " . . .  What a finish ", p + " GOAAAALLL!!! " + p,
                 p + " " + p + " " + p + " . . . GOOOOOOOOOOOOOOLLLLLLLLL!!!!"});
}

// The parameters run in, then out, while the sentences name the leaving player first. With in as A
// and out as B, the last template reads "B is out. The player who replaces him is A". The first
// three contain bold markup, so the display has to understand it or the marks will show as text.
std::string MatchCommentary::Substitution(Rng& rng, const std::string& in, const std::string& out) {
    return Pick(rng,
                {"There is a new <b>substitution</b>. " + out +
                     " leaves the field. The player who replaces him is " + in,
                 "<b>Change</b> time. " + out + " leaves the field. The player who replaces him is " + in,
                 "There is a <b>substitution</b>. " + out + " exiting. The player who entering is " + in,
                 out + " is out. The player who replaces him is " + in});
}

// The name is placed in the middle of some templates and at the end of others, with the
// punctuation supplied by the template, so p should be the bare name.
std::string MatchCommentary::Yellow(Rng& rng, const std::string& p) {
    return Pick(rng, {"It's YELLOW! " + p + ". He explains himself now. ", "YELLOW! " + p,
                      "The referee warns " + p + " and shows a card. It is a YELLOW Card.",
                      p + " was penalized with a YELLOW card.",
                      "Refree show a yellow card to " + p + ". He need to be more careful now"});
}

std::string MatchCommentary::Red(Rng& rng, const std::string& p) {
    return Pick(rng, {"It's RED! " + p + " out of the game. He cannot believe this. ",
                      "RED! " + p + " out of the game. ",
                      "The referee didn't take pity on " + p + " It is a RED Card.",
                      "RED Card!." + p + " he is going to the locker room now"});
}

std::string MatchCommentary::Injury(Rng& rng, const std::string& p) {
    return Pick(rng, {p + " cannot continue. He is INJURED. We wish him a speedy recovery.",
                      "This is what none of us want to see. " + p + " is INJURED. ",
                      "This is really sad. " + p + " is INJURED. He cannot continue. "});
}

// Here f is the side that takes the kick, not the one that committed the foul: the templates ask
// whether f can score.
std::string MatchCommentary::FreekickAwarded(Rng& rng, const std::string& f) {
    return Pick(rng, {"Chance to score a goal from FREEKICK for " + f, "It's FREEKICK Can " + f + " score?",
                      "FREEKICK for " + f});
}

std::string MatchCommentary::PenaltyAwarded(Rng& rng, const std::string& f) {
    return Pick(rng, {"Chance to score a goal from PENALTY for " + f, "It's PENALTY. Can " + f + " score?",
                      "PENALTY!! for " + f + " this is a big chance for goal"});
}

std::string MatchCommentary::FreekickMissed(Rng& rng) {
    // Four entries against three in PenaltyMissed, so the index runs from 0 to 3 here and the two
    // functions can pick different positions from the same generator state.
    return Pick(rng, {"An important opportunity has been lost. ", "Freekick missed.", "He missed.", ""});
}

std::string MatchCommentary::PenaltyMissed(Rng& rng) {
    return Pick(rng, {"They could not turn the penalty into a goal.", "Penalty missed.",
                      "They missed a very important opportunity. Penalty was not scored."});
}

}  // namespace game
