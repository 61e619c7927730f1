/*
 * Runs the main menu on state kept in GameManager. Start works out which teams are open and
 * selects the first; browsing, flag taps and purchases all go through SelectTeam, which records
 * the team in selectFlagNum and sets the panels to match. The start button finds the team again
 * through Shown(). A career begins at once with NewGame, while a quick match first passes a
 * connection check and later runs through delayed calls: TeamSelectStartButton, QuickMatchStarter,
 * then LoadStadium.
 */
#include "game/frontend/MenuScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Counters.h"
#include "game/core/EffectSound.h"
#include "game/core/GameManager.h"
#include "game/core/GsWorld.h"
#include "game/core/TeamsList.h"
#include "game/core/TeamsScriptable.h"
#include "game/core/ThemeMusic.h"
#include "game/frontend/OutboundLinks.h"
#include "game/frontend/QuickSearchAnimation.h"
#include "game/ui/FlagGraphic.h"
#include "game/ui/UiKit.h"

namespace game {

namespace {

using UiKit::Show;
using UiKit::Write;

engine::Vector2 SizeOf(const FlagGraphic& flag) {
    const auto* rect = flag.GetComponent<engine::RectTransform>();
    // A flag with no RectTransform is drawn at 150 by 100.
    return rect ? rect->sizeDelta() : engine::Vector2(150, 100);
}

void Paint(const engine::Ref<FlagGraphic>& flag, const TeamsScriptable& team) {
    if (flag) flag->SetDesign(team.flagImage, SizeOf(*flag));
}

}  // namespace

void MenuScript::Awake() {
    if (!gsWorld && GameManager::manager) gsWorld = GameManager::manager->gs;
    if (dancingShooterP) {
        dancingShooterO = engine::Instantiate(dancingShooterP);
        dancingShooterO->transform().SetPosition(dancingShooterPosition);
    }
}

const std::vector<std::shared_ptr<TeamsScriptable>>& MenuScript::Teams() const {
    // An empty list that lives as long as the program, so a reference can be returned even without
    // a teamsList; callers then see a count of zero.
    static const std::vector<std::shared_ptr<TeamsScriptable>> none;
    return teamsList ? teamsList->teams : none;
}

TeamsScriptable* MenuScript::Shown() const {
    const auto& teams = Teams();
    // selectFlagNum comes from a team's teamNum but is used here as a position, so each team must
    // sit in the list at the index equal to its teamNum.
    if (selectFlagNum < 0 || selectFlagNum >= static_cast<int>(teams.size())) return nullptr;
    return teams[static_cast<size_t>(selectFlagNum)].get();
}

void MenuScript::Start() {
    GameManager* gm = GameManager::manager;
    if (!gm) {
        engine::Log::Error("menu: no game manager");
        return;
    }
    // Whatever match was left on the way here, the next one starts from the menu afresh.
    gm->isItAmericaCup = false;
    // A false result means the music could not start yet, so the coroutine tries again each frame.
    // Before the tutorial is done no menu music is started here.
    if (gm->tutoDone && menuMusic && !PlayMenuMusic()) StartCoroutine(WaitForMenuMusic());
    Invoke(&MenuScript::WaitASec, kCoverSeconds);
    Show(otherGamesAndroid, OutboundLinks::Available(OutboundLinks::kSiblingGooglePlay));
    Show(otherGamesIphone, false);
    if (gm->showErrorMes) {
        // Cleared as the message is shown, so the next visit to the menu does not repeat it. The
        // footballer hidden below returns in DialogueClose.
        gm->showErrorMes = false;
        DialogueOpen(gm->errorMes);
        IsDancingCharacterActive(false);
    }
    Show(champions, gm->championed);
    const bool running = gm->continueTour && !gm->eliminated;
    Show(continueTour, running);
    if (running) {
        const auto& teams = Teams();
        if (gm->selectedCountry >= 0 && gm->selectedCountry < static_cast<int>(teams.size())) {
            Paint(continueFlag, *teams[static_cast<size_t>(gm->selectedCountry)]);
        }
        // A round past the final names nothing, so the label keeps what it had.
        const std::string round = GsWorld::RoundName(gm->currentRound);
        if (!round.empty()) Write(roundNameT, round);
    }
    // Has to run before SelectTeam below, which chooses between the start button and the buy panel
    // by isOpened.
    ControlFlags();
    RefreshChips();
    if (!Teams().empty()) SelectTeam(*Teams().front());
}

bool MenuScript::IsTeamOpen(const TeamsScriptable& team, int level, std::vector<bool>& buyedFlags) {
    const int i = team.teamNum;
    const bool hasSlot = i >= 0 && i < static_cast<int>(buyedFlags.size());
    // The level is checked before the purchase: with openLevel 5 and level 4 the team stays locked
    // even if its slot says it was bought.
    if (level < team.openLevel) return false;
    if (team.openLevel <= 0) {
        // This writes through the reference into the caller's list, so a team that needs no level
        // is also recorded there as bought.
        if (hasSlot) buyedFlags[static_cast<size_t>(i)] = true;
        return true;
    }
    // The save keeps purchases for the first 36 teams only; a team past them could never keep a
    // purchase, so it opens with the level alone rather than take gems it would lose.
    return hasSlot ? buyedFlags[static_cast<size_t>(i)] : true;
}

void MenuScript::ControlFlags() {
    GameManager* gm = GameManager::manager;
    if (!gm) return;
    for (const auto& team : Teams()) team->isOpened = IsTeamOpen(*team, gm->level, gm->buyedFlags);
}

void MenuScript::SelectTeam(TeamsScriptable& teamScr) {
    GameManager* gm = GameManager::manager;
    // The old highlight goes off before the new one comes on, so selecting the same team again
    // leaves it lit.
    if (previousShown >= 0 && previousShown < static_cast<int>(selectedFlagImgs.size())) {
        Show(selectedFlagImgs[static_cast<size_t>(previousShown)], false);
    }
    Paint(selectedImage, teamScr);
    Write(selectedName, teamScr.flagName);
    Write(selOverallT, "Overall: " + std::to_string(teamScr.overall));
    Write(selExpT, "Experience: " + std::to_string(teamScr.exp));
    selectFlagNum = teamScr.teamNum;
    previousShown = selectFlagNum;
    if (selectFlagNum >= 0 && selectFlagNum < static_cast<int>(selectedFlagImgs.size())) {
        Show(selectedFlagImgs[static_cast<size_t>(selectFlagNum)], true);
    }
    if (teamScr.isOpened) {
        Show(buyFlagPanel, false);
        Show(startButtonO, true);
        if (lockImage) lockImage->gameObject().SetActive(false);
        return;
    }
    Show(buyFlagPanel, true);
    if (lockImage) lockImage->gameObject().SetActive(true);
    Show(startButtonO, false);
    // Without a manager the player counts as having level 0 and no gems, so the panels can still
    // be filled in.
    const int level = gm ? gm->level : 0;
    const int gem = gm ? gm->gem : 0;
    // A missing level hides the gem price altogether. For a team with openLevel 5 and price 50,
    // level 3 shows only "level 5"; level 5 with 40 gems shows both amounts but no buy button;
    // with 50 gems the button appears.
    if (level < teamScr.openLevel) {
        Show(levelEnoughP, true);
        Write(buyLvlT, "level " + std::to_string(teamScr.openLevel));
        Show(buyWithGemsP, false);
        Show(buyButtonO, false);
    } else {
        Show(levelEnoughP, false);
        Show(buyWithGemsP, true);
        Write(youHaveGemsT, std::to_string(gem));
        Write(youNeedGemsT, std::to_string(teamScr.buyGems));
        Show(buyButtonO, gem >= teamScr.buyGems);
    }
}

void MenuScript::LeftRightButtons(bool isLeft) {
    const int count = static_cast<int>(Teams().size());
    if (count == 0) return;
    // The remainder of a negative number is negative in C++, hence the added count. With 32 teams,
    // left from 0 gives -1, then 31; right from 31 gives 0.
    const int next = ((selectFlagNum + (isLeft ? -1 : 1)) % count + count) % count;
    SelectTeam(*Teams()[static_cast<size_t>(next)]);
}

void MenuScript::BuyButtonClick() {
    GameManager* gm = GameManager::manager;
    TeamsScriptable* team = Shown();
    if (!gm || !team || team->isOpened) return;
    // The button only shows when the purchase is possible; a stray tap must not spend gems.
    const bool hasSlot = team->teamNum < static_cast<int>(gm->buyedFlags.size());
    // A team with no slot is refused as well, since there would be nowhere to record the purchase.
    if (!hasSlot || gm->level < team->openLevel || gm->gem < team->buyGems) {
        gm->ShowSystemMessege("You need more gems for " + team->flagName);
        return;
    }
    Counters::AddTo(gm->gem, -team->buyGems);
    gm->buyedFlags[static_cast<size_t>(team->teamNum)] = true;
    Write(youHaveGemsT, std::to_string(gm->gem));
    // Must be set before SelectTeam, which reads it to swap the buy panel for the start button.
    team->isOpened = true;
    SelectTeam(*team);
    IsThisFlagLocked(team->teamNum, false);
    RefreshChips();
    engine::Events::Emit({{"event", "team_bought"}, {"team", team->teamNum}, {"gems", gm->gem}});
    // Saving comes last, when both the spent gems and the new flag are in the manager, so neither
    // is stored without the other.
    gm->Save();
}

void MenuScript::IsThisFlagLocked(int flNum, bool isLock) {
    if (flNum < 0 || flNum >= static_cast<int>(flagsLockImg.size())) return;
    Show(flagsLockImg[static_cast<size_t>(flNum)], isLock);
}

// Draws from the whole list when the first roll is 0, and otherwise from the short list of
// favourites, which therefore come up far more often.
int MenuScript::DrawQuickOpponent(int playerTeam, int teamCount) {
    int pick = 0;
    if (engine::Random::Range(0, 4) == 0) {
        pick = engine::Random::Range(0, teamCount);
    } else {
        pick = kFavouriteOpponents[static_cast<size_t>(engine::Random::Range(0, 4))];
    }
    // Keeps a team from meeting itself: a pick of 7 becomes 6, and 0 becomes 2. The list therefore
    // needs at least three teams.
    if (pick == playerTeam) pick = pick == 0 ? 2 : pick - 1;
    return pick;
}

void MenuScript::TeamSelectStartButton() {
    GameManager* gm = GameManager::manager;
    TeamsScriptable* team = Shown();
    if (!gm || !team) return;
    if (!team->isOpened) {
        gm->ShowSystemMessege(team->flagName + " is locked");
        return;
    }
    const auto& teams = Teams();
    // ItsTournament and ItsQuickMatch lead to the same team screen; this flag, set on the way
    // there, decides what the start button does.
    if (!gm->isItQuickMatch) {
        if (gsWorld) {
            // The match-day-1 opponents of the groups that meet a play-off qualifier are not known yet.
            for (const auto& [group, slot] : {std::pair{3, 0}, std::pair{1, 2}, std::pair{4, 0}}) {
                const int t = gsWorld->grp[static_cast<size_t>(group)][static_cast<size_t>(slot)];
                if (t >= 0 && t < static_cast<int>(teams.size()))
                    teams[static_cast<size_t>(t)]->groupOppos[0] = 0;
            }
        }
        if (teamsList) teamsList->ResetScores();
        gm->selectedCountry = selectFlagNum;
        if (!team->squad) {
            gm->ShowSystemMessege("The squad of " + team->flagName + " could not be loaded");
            return;
        }
        engine::Events::Emit({{"event", "career_start"}, {"team", selectFlagNum}});
        gm->NewGame(*team->squad);
        return;
    }
    gm->tempSelectedCountyForQuickMatch = selectFlagNum;
    gm->playingTeam1 = selectFlagNum;
    Paint(quickPlayer, *team);
    if (quickOpponent) quickOpponent->SetUnknown();
    Show(quickWaitP, true);
    if (quickSearch) {
        // The animation is handed a pointer to the list itself, so the list has to outlive the
        // cycling.
        quickSearch->teams = &teams;
        quickSearch->StartCycling(selectFlagNum);
    }
    // The opponent is drawn just below, well before this call fires, as the wait is at least 4
    // seconds. The player sees a search, but the result is already settled.
    Invoke(&MenuScript::QuickMatchStarter, static_cast<float>(engine::Random::Range(4, 12)));
    tempOpponent = DrawQuickOpponent(selectFlagNum, static_cast<int>(teams.size()));
    gm->playingTeam2 = tempOpponent;
    engine::Events::Emit({{"event", "quick_match"}, {"player", selectFlagNum}, {"opponent", tempOpponent}});
}

void MenuScript::ItsTournament() {
    GameManager* gm = GameManager::manager;
    if (!gm) return;
    gm->isItQuickMatch = false;
    // The result is not waited for, so a career can be opened without a connection.
    gm->GetInternetConnection();
    OpenTeamSelect();
}

void MenuScript::ItsQuickMatch() {
    GameManager* gm = GameManager::manager;
    if (!gm) return;
    gm->GetInternetConnection();
    DialogueOpen("Checking Internet Connection");
    // The check may take several frames, so the team screen is opened by the coroutine and only if
    // the check succeeds.
    StartCoroutine(WaitForConnection());
}

bool MenuScript::PlayMenuMusic() {
    // Callers must test menuMusic first, because it is dereferenced here.
    return ThemeMusic::Play(*menuMusic, EffectSound::kMenuOpening, EffectSound::kMenuTheme);
}

// The theme is made from the start of the run on a worker; a first run can show the menu before
// it is ready, and plays its opening meanwhile (or, before even that is ready, starts the frame
// one of them is).
engine::Routine MenuScript::WaitForMenuMusic() {
    while (menuMusic && !PlayMenuMusic()) co_await engine::NextFrame();
}

engine::Routine MenuScript::WaitForConnection() {
    // Read once and kept across frames, so the manager must stay alive for the whole wait.
    GameManager* gm = GameManager::manager;
    while (gm && !gm->connectionInfoReady) co_await engine::NextFrame();
    if (!gm) co_return;
    if (!gm->intConnectted) {
        // MenuBot compares the dialogue with this exact text, so the two must change together.
        DialogueOpen("No Internet Connection");
        co_return;
    }
    // Set only after the check has passed, and before the team screen opens, so that a failed
    // check leaves the current mode as it was.
    gm->isItQuickMatch = true;
    gm->isEliminationGame = true;
    OpenTeamSelect();
    DialogueOpen("Connection Success . . .");
}

void MenuScript::QuickMatchStarter() {
    const auto& teams = Teams();
    // The cycling ends before the drawn opponent's flag is painted. That flag then stays up for 2
    // to 4 seconds until the stadium is loaded.
    if (quickSearch) quickSearch->StopCycling();
    if (tempOpponent >= 0 && tempOpponent < static_cast<int>(teams.size())) {
        Paint(quickOpponent, *teams[static_cast<size_t>(tempOpponent)]);
    }
    Invoke(&MenuScript::LoadStadium, engine::Random::Range(2.0f, 4.0f));
}

void MenuScript::LoadStadium() {
    LoadLevelName("PlayMode");
}

void MenuScript::WaitASec() {
    // Lifts the cover kCoverSeconds after Start; MenuBot makes no tap while it is visible.
    Show(wait, false);
}

void MenuScript::DialogueOpen(const std::string& txt) {
    engine::Events::Emit({{"event", "message"}, {"text", txt}});
    Write(dialogueT, txt);
    Show(dialogueO, true);
}

void MenuScript::DialogueClose() {
    Show(dialogueO, false);
    // The footballer comes back unless the team screen is up.
    if (!teamSelect || !teamSelect->activeSelf()) IsDancingCharacterActive(true);
}

void MenuScript::IsDancingCharacterActive(bool isAct) {
    Show(dancingShooterO, isAct);
}

void MenuScript::OpenTeamSelect() {
    Show(teamSelect, true);
    IsDancingCharacterActive(false);
    // Selecting the current team again brings its panels up to date with the level and gems held
    // now.
    if (TeamsScriptable* team = Shown()) SelectTeam(*team);
}

void MenuScript::CloseTeamSelect() {
    Show(teamSelect, false);
    IsDancingCharacterActive(true);
}

void MenuScript::LoadLevelName(const std::string& nm) {
    if (GameManager::manager) GameManager::manager->LoadSceneWithName(nm, false);
}

void MenuScript::Save() {
    if (GameManager::manager) GameManager::manager->Save();
}

void MenuScript::ExitApp() {
    engine::Log::Info("menu: exit");
    engine::Application::Quit();
}

void MenuScript::Orlenta() {
    OutboundLinks::Open(OutboundLinks::kMakerWebsite);
}
void MenuScript::Youtube() {
    OutboundLinks::Open(OutboundLinks::kMakerVideoChannel);
}
void MenuScript::TolvaroGP() {
    OutboundLinks::Open(OutboundLinks::kSiblingGooglePlay);
}
void MenuScript::MivraAS() {
    OutboundLinks::Open(OutboundLinks::kSiblingAppStore);
}
void MenuScript::OtherGamesClick() {
    TolvaroGP();
}

void MenuScript::RefreshChips() {
    // Without a manager the chips keep the text they had.
    if (GameManager* gm = GameManager::manager) {
        Write(gemsChipT, std::to_string(gm->gem));
        Write(levelChipT, "LVL " + std::to_string(gm->level));
    }
}

}  // namespace game
