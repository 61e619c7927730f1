/*
 * Draws one squad member into a list row and keeps his texts, colours and tiredness bar in step
 * with his state. Formation enters through SetFormationSortPositions, which stores the position
 * and passes outfield players on to SetFormationLetter; after a swap it calls the latter directly,
 * and the row's stored position applies to the new man. Colours carry state too: Formation knows a
 * substituted man's row by its background, and CardShowed knows him by his grey name.
 */
#include "game/squad/FormationFootballer.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ShooterController.h"
#include "game/squad/FormationTable.h"
#include "game/squad/LineupRules.h"
#include "game/squad/OpponentChanges.h"
#include "game/ui/UiKit.h"
#include "game/ui/UiProgressBar.h"

namespace game {

bool FormationFootballer::SameColor(const engine::Vector4& a, const engine::Vector4& b) {
    const engine::Vector4 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z + d.w * d.w < 1e-10f;
}

void FormationFootballer::WriteTexts(const ShooterController& shc) {
    UiKit::Write(shirtNum, std::to_string(shc.num));
    UiKit::Write(nameFootballer, shc.actorName);
    UiKit::Write(overallFootballer, std::to_string(shc.overall));
    UiKit::Write(ratingFootballer, shc.isPlayed ? shc.ratingStr : "-");
}

void FormationFootballer::ShowFootballer(ShooterController& shc) {
    shooterController = &shc;
    WriteTexts(shc);
    if (tiredSl) tiredSl->SetValue(shc.tiredValue);
}

void FormationFootballer::SetFormationSortPositions(int pN, ShooterController& shc) {
    ShowFootballer(shc);
    posNum = pN;
    if (shc.isKeeper) {
        SetOverallColor();
        return;
    }
    SetFormationLetter(shc);
}

// The order matters. PlayPosition can change the overall, so the texts are written after it;
// CardShowed comes after both the background and the texts, because a red card replaces the colour
// and the strength, which the earlier steps would otherwise restore.
void FormationFootballer::SetFormationLetter(ShooterController& shc2) {
    shooterController = &shc2;
    tiredPlayerChanged = false;
    const std::string letter = LineupRules::Letter(posNum, shc2.mainPos);
    if (!letter.empty() && positionFootballer) {
        positionFootballer->SetText(letter);
        // A bench player has no line of his own in the formation, so his main position picks the
        // colour: posNum 3 with mainPos 1 gives posMidC.
        const int line = posNum == FormationTable::kOwnPosition ? shc2.mainPos : posNum;
        positionFootballer->SetColor(line == 0 ? posDefC : line == 1 ? posMidC : posForC);
    }
    LineupRules::PlayPosition(shc2, posNum);
    // Rows at kOwnPosition are left alone, so a substituted man on the bench keeps his exited
    // colour through later refreshes.
    if (posNum >= 0 && posNum < FormationTable::kOwnPosition) SetBackground(buttonNormalC);
    WriteTexts(shc2);
    CardShowed();
    SetOverallColor();
}

void FormationFootballer::CardShowed() {
    ShooterController* shc = shooterController;
    if (!shc || !nameFootballer) return;
    // A substituted footballer's grey name stays grey.
    if (!SameColor(nameFootballer->color(), kGrey)) nameFootballer->SetColor(UiKit::kWhite);
    if (shc->isYellowCard) nameFootballer->SetColor(kYellow);
    // Red comes before injury, and injury replaces the yellow set above, so a booked and injured
    // man shows a green name.
    if (shc->isRedCard) {
        SetBackground(buttonRedCardC);
        nameFootballer->SetColor(kRedName);
        UiKit::Write(overallFootballer, "0");
    } else if (shc->isInjury) {
        nameFootballer->SetColor(kGreen);
    }
}

void FormationFootballer::SetOverallColor() {
    ShooterController* shc = shooterController;
    if (!shc || !overallFootballer) return;
    const int ov = shc->overall;
    // Each band ends just below its limit: 79 takes ov75C, 80 takes ov85C and 95 takes ov97C. A
    // sent-off man shows 0 but keeps the colour of his real overall.
    overallFootballer->SetColor(ov < 70 ? UiKit::kWhite : ov < 80 ? ov75C : ov < 90 ? ov85C : ov < 95 ? ov93C : ov97C);
}

void FormationFootballer::ShowTired() {
    ShooterController* shc = shooterController;
    if (!shc) return;
    if (tiredSl) tiredSl->SetValue(shc->tiredValue);
    // Asks once per lettering, as SetFormationLetter lowers the flag again. The flag goes up
    // before the call, so a reset made during the call is not overwritten.
    if (shc->tiredValue < LineupRules::kTiredBelow && opponentAI && !tiredPlayerChanged) {
        tiredPlayerChanged = true;
        opponentAI->SubThisPlayerWSC(*shc);
    }
    if (shc->isPlayed) UiKit::Write(ratingFootballer, shc->ratingStr);
}

void FormationFootballer::ChangeSubsTextColor() {
    ShooterController* shc = shooterController;
    // An injured footballer keeps his green name.
    if (nameFootballer && !(shc && shc->isInjury)) nameFootballer->SetColor(kGrey);
}

void FormationFootballer::SetBackground(const engine::Vector4& color) {
    if (buttonImg) buttonImg->SetColor(color);
}

engine::Vector4 FormationFootballer::Background() const {
    return buttonImg ? buttonImg->color() : buttonNormalC;
}

// Filling or lettering the row does not touch this, so a locked row stays locked through
// refreshes.
void FormationFootballer::SetTappable(bool tappable) {
    if (tap) tap->interactable = tappable;
}

bool FormationFootballer::Tappable() const {
    return tap && tap->interactable;
}

std::string FormationFootballer::ShownName() const {
    return nameFootballer ? nameFootballer->text() : std::string();
}

}  // namespace game
