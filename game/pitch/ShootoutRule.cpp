/*
 * Settles a shoot-out from the score and the kicks each side still has.
 */
#include "game/pitch/ShootoutRule.h"

namespace game {

ShootoutRule::Outcome ShootoutRule::Decide(int total, int t1, int t2, bool playerKicksFirst) {
    const int firstTaken = (total + 1) / 2;
    const int secondTaken = total / 2;
    const int playerLeft = kRegularKicks - (playerKicksFirst ? firstTaken : secondTaken);
    const int opponentLeft = kRegularKicks - (playerKicksFirst ? secondTaken : firstTaken);
    // After 7 kicks with the player first he has 1 left and the opponent 2, so 4-1 is won (4 > 1 +
    // 2) but 3-1 plays on.
    if (total >= 6 && total <= 9) {
        if (t1 > t2 + opponentLeft) return Outcome::Won;
        if (t2 > t1 + playerLeft) return Outcome::Lost;
        return Outcome::PlayOn;
    }
    if (total >= 10 && total % 2 == 0) {
        if (t1 > t2) return Outcome::Won;
        if (t2 > t1) return Outcome::Lost;
    }
    return Outcome::PlayOn;
}

}  // namespace game
