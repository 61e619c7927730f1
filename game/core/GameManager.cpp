/*
 * Keeps one manager alive through scene changes and carries the career with it: start-up, scene
 * loading, messages, rewards and the save. Awake claims the place, sets up sound and screen,
 * checks the team records and loads the save; Start then opens the first lesson or shows a message
 * that loading left behind. SaveGame copies the live fields into a record and LoadGame copies them
 * back, with the tournament's part held in gs. When the game cannot start, CannotStart turns
 * saving off so that the player's files are left alone.
 */
#include "game/core/GameManager.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Events.h"
#include "engine/core/FileWriteQueue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "game/core/CareerMatchLaunch.h"
#include "game/core/Counters.h"
#include "game/core/EffectSound.h"
#include "game/core/GsWorld.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerDataFile.h"
#include "game/core/SquadData.h"
#include "game/core/SystemMessager.h"
#include "game/core/TeamsList.h"

namespace game {

// Null until the first Awake, and again once that manager is destroyed.
GameManager* GameManager::manager = nullptr;

namespace {

// Older or hand-made records may carry other sizes; the live sizes win and what fits is kept.
IntGrid FitGrid(const IntGrid& from, size_t rows, size_t columns) {
    IntGrid out = MakeGrid(rows, columns);
    for (size_t r = 0; r < std::min(rows, from.size()); ++r) {
        // Each row is bounded by its own length, since rows in a record may differ.
        for (size_t c = 0; c < std::min(columns, from[r].size()); ++c) out[r][c] = from[r][c];
    }
    return out;
}

std::vector<std::int32_t> FitList(const std::vector<std::int32_t>& from, size_t size) {
    // Starts from zeros so a short list is padded: {5, 7} fitted to 4 gives {5, 7, 0, 0}. Extra
    // entries are dropped.
    std::vector<std::int32_t> out(size, 0);
    std::copy_n(from.begin(), std::min(size, from.size()), out.begin());
    return out;
}

}  // namespace

void GameManager::Awake() {
    if (manager && manager != this) {
        // A scene brought its own copy; the first one stays the game's manager.
        engine::Destroy(&gameObject());
        // Leaving here keeps the extra copy from loading the save a second time or writing over
        // it.
        return;
    }
    manager = this;
    engine::DontDestroyOnLoad(&gameObject());
    ApplySoundSwitches();
    EffectSound::ClickOnButtons();
    EffectSound::Prepare(EffectSound::kStadiumMurmur);
    isItPhone = GetDeviceType();
    engine::Screen::SetNeverSleep(true);
    engine::Application::SetTargetFrameRate(kTargetFrameRate);
    // Without its teams there is no menu, no match and no lesson to play.
    if (const std::string& broken = TeamsList::LoadError(); !broken.empty()) {
        CannotStart(broken +
                    ". The game cannot be played without its team records; reinstall it or mend the file");
        return;
    }
    // Has to follow the team check, because restoring a save rebuilds group lists on the career's
    // team records.
    Load();
    if (admobP) engine::Instantiate(admobP, &transform());
}

void GameManager::Start() {
    // Covers an extra copy of the manager and a start that Awake has already given up.
    if (manager != this || !savesAllowed) return;
    // A developer's start into a match skips the first-run lessons (and keeps them due).
    if (!tutoDone && !CareerMatchLaunch::Pending()) {
        tutoNum = 1;
        LoadSceneWithName("tutoMain", false);
        // A child of the manager, so the music plays on through the tutorial scenes.
        if (trainingMusicP) trainingMusicO = engine::Instantiate(trainingMusicP, &transform());
    }
    // Load sets this text when it had to fall back on the backup or on a new career.
    if (!pendingStartMessage.empty()) StartCoroutine(ShowPendingMessage());
}

void GameManager::OnDestroy() {
    // An extra copy being destroyed must not clear the pointer to the first manager.
    if (manager == this) manager = nullptr;
}

void GameManager::Update() {
    if (manager != this) return;
    if (engine::Input::BackPressed()) {
        // The first press opens a short window and asks for another; a second press inside it
        // quits. Once the window has run out, the next press counts as a first one again.
        if (escapeButtonActive) {
            engine::Log::Info("back pressed twice: quitting");
            engine::Application::Quit();
        } else {
            escapeTimer = 0.0f;
            escapeButtonActive = true;
            ShowSystemMessege("Press again for quit");
        }
    }
    if (escapeButtonActive) {
        // Unscaled time lets the window close even while the game is paused with its time scale at
        // 0.
        escapeTimer += engine::Time::unscaledDeltaTime();
        if (escapeTimer > kBackKeyWindow) escapeButtonActive = false;
    }
}

engine::Routine GameManager::ShowPendingMessage() {
    // Wait for the first scene to be in place, so the message is not swept away by its load.
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    ShowSystemMessege(pendingStartMessage);
    // Cleared once shown, so the message appears a single time.
    pendingStartMessage.clear();
}

std::string GameManager::HubSceneName() const {
    return isItAmericaCup ? "AmericaCup" : "Loadout";
}

int GameManager::PlayerTeam() const {
    // The quick match is tested first, so its chosen team wins even if the cup flag is also set.
    if (isItQuickMatch) return tempSelectedCountyForQuickMatch;
    return isItAmericaCup ? career.america.selectedCountry : selectedCountry;
}

void GameManager::LoadSceneWithName(const std::string& txt, bool) {
    ShowLoading(false);
    engine::SceneManager::LoadScene(txt);
}

void GameManager::ShowLoading(bool) {
    if (loadingPrefab) tempLoading = engine::Instantiate(loadingPrefab);
}

void GameManager::ShowLoadingWithErrorMessage(const std::string& mes) {
    // The menu must not inherit a stopped or slowed clock from the scene being left.
    engine::Time::SetTimeScale(1.0f);
    // Kept on the manager, which outlives the scene change, so the text is still there once the
    // menu is loaded.
    errorMes = mes;
    showErrorMes = true;
    LoadSceneWithName("MainMenu", false);
}

void GameManager::LoadTutoScene() {
    engine::SceneManager::LoadScene("tutoFreekick");
    if (tutoLoadingP) engine::Instantiate(tutoLoadingP);
}

void GameManager::ShowSystemMessege(const std::string& mes) {
    // The event and the log line come before the prefab check, so a message is still recorded when
    // there is no box to show it in.
    engine::Events::Emit({{"event", "message"}, {"text", mes}});
    engine::Log::Info("message: ", mes);
    if (!systemMessageP) return;
    engine::GameObject* box = engine::Instantiate(systemMessageP);
    tempSystemMessage = box;
    if (auto* messager = box->GetComponentInChildren<SystemMessager>(true)) messager->ShowMessage(mes);
}

void GameManager::GetInternetConnection() {
    connectionInfoReady = true;
    intConnectted = engine::Application::IsNetworkReachable();
}

void GameManager::CheckInternetConnection() {
    connectionInfoReady = true;
}

// The first call fills in both connection fields before the coroutine starts, so the wait there
// ends at its first test. The player is sent to the menu only if the network was out of reach.
void GameManager::CheckInternetAndBackToMenu() {
    GetInternetConnection();
    StartCoroutine(CheckInternet());
}

engine::Routine GameManager::CheckInternet() {
    while (!connectionInfoReady) co_await engine::NextFrame();
    if (!intConnectted) ShowLoadingWithErrorMessage("You lost connect");
}

void GameManager::AddTired(float val) {
    // Held to 0..100: 95 plus 10 stays at 100, and a negative value lowers it no further than 0.
    tired = std::clamp(tired + val, 0.0f, 100.0f);
}
void GameManager::AddMotivation(float val) {
    motivation = std::clamp(motivation + val, 0.0f, 100.0f);
}

void GameManager::RatePanel() {
    if (!isRated && rateUsP) engine::Instantiate(rateUsP);
}

void GameManager::SaveTacticValues(const SquadData& tc, float tempoValu) {
    StoreTacticValues(tc, tempoValu);
    Save();
}

// Only changes the fields; writing to disk is left to the caller, which lets NewGame finish its
// own resets before anything is saved.
void GameManager::StoreTacticValues(const SquadData& tc, float tempoValu) {
    tempoValue = tempoValu;
    formationSortNum = tc.formationSortNum;
    playingStyleNum = tc.playingStyle;
    shirtNumFormationSort.clear();
    for (const FootballerTemplate& shooter : tc.shooters) {
        // Numbers go in line-up order and empty places are skipped, so this list can be shorter
        // than the squad's.
        if (shooter) shirtNumFormationSort.push_back(shooter->num);
    }
    // An empty keeper place leaves the number stored before.
    if (tc.keeper) keeper1ShirtNum = tc.keeper->num;
    if (tc.keeper2) keeper2ShirtNum = tc.keeper2->num;
}

void GameManager::NewGame(const SquadData& selTc) {
    StoreTacticValues(selTc, 0.25f);
    // What follows resets the tournament and the career's progress. Gems, experience and titles
    // are not touched here, so they carry over into the new career.
    gs->ResetRounds();
    currentRound = 0;
    playedMatchNum = 0;
    cash = 1000;
    continueTour = true;
    eliminated = false;
    // Saved only now the new career is whole: a game quit before the hub's first save must not
    // come back with the new team on the old career's round, cash and tournament.
    Save();
    LoadSceneWithName("Loadout", false);
}

// A quick match pays at once. In a career the amounts wait in the unpaid counters until
// PayMatchReward: 5 gems earned there raise unpaidGem by 5 and leave gem as it was.
void GameManager::EarnMatchReward(int gemEarned, int expEarned) {
    Counters::AddTo(isItQuickMatch ? gem : unpaidGem, gemEarned);
    Counters::AddTo(isItQuickMatch ? exp : unpaidExp, expEarned);
}

void GameManager::PayMatchReward() {
    // SaveGame does not write the unpaid amounts, so they have to be paid before a save for the
    // save to include them.
    Counters::AddTo(gem, unpaidGem);
    Counters::AddTo(exp, unpaidExp);
    // Emptied after paying, so a second call adds nothing.
    unpaidGem = 0;
    unpaidExp = 0;
}

void GameManager::AddTitle(int team) {
    // The row index comes straight from the team number, so numbers outside the team range are
    // ignored.
    if (team < 0 || team >= kTeamCount) return;
    const auto row = static_cast<size_t>(team);
    // The grid may hold fewer rows than there are teams: with 36 rows, a title for team 36 grows
    // it to 37, the new row starting at 0.
    if (champions.size() <= row) champions.resize(row + 1, std::vector<std::int32_t>(1, 0));
    Counters::AddTo(champions[row][0], 1);
}

void GameManager::SetSoundOn(bool on) {
    soundOn = on;
    ApplySoundSwitches();
}

void GameManager::SetFxOn(bool on) {
    fxOn = on;
    ApplySoundSwitches();
}

void GameManager::ApplySoundSwitches() const {
    auto* audio = engine::AudioSystem::Find();
    if (!audio) return;
    // A switch sets its group's volume to 0 or 1 and stops no clip.
    audio->SetGroupVolume(engine::AudioGroup::Music, soundOn ? 1.0f : 0.0f);
    audio->SetGroupVolume(engine::AudioGroup::Effects, fxOn ? 1.0f : 0.0f);
}

bool GameManager::IsPhone(int widthPixels, int heightPixels, float dpi) {
    const float w = static_cast<float>(widthPixels) / dpi;
    const float h = static_cast<float>(heightPixels) / dpi;
    const float diagonal = std::sqrt(w * w + h * h);
    const int longSide = std::max(widthPixels, heightPixels);
    // At least 1, so a screen reported with a zero side does not divide by zero.
    const int shortSide = std::max(1, std::min(widthPixels, heightPixels));
    // Whole-number division: 2048x1536 and 1920x1080 both give 1, while 2400x1080 gives 2.
    const int ratio = longSide / shortSide;
    // A tablet is over 6.5 inches and less than twice as long as it is wide. 2048x1536 at 264 dpi
    // is about 9.7 inches with ratio 1, so it is one; a long 7-inch screen of ratio 2 still counts
    // as a phone.
    const bool tablet = diagonal > 6.5f && ratio == 1;
    return !tablet;
}

float GameManager::DeviceDiagonalSizeInInches() const {
    const float w = static_cast<float>(engine::Screen::width()) / engine::Screen::dpi();
    const float h = static_cast<float>(engine::Screen::height()) / engine::Screen::dpi();
    return std::sqrt(w * w + h * h);
}

bool GameManager::GetDeviceType() const {
    return IsPhone(engine::Screen::width(), engine::Screen::height(), engine::Screen::dpi());
}

void GameManager::DestroyTrainingMusic() {
    if (trainingMusicO) engine::Destroy(trainingMusicO.Get());
}

std::string GameManager::SaveFilePath() {
    return PlayerDataFile::PathIn(engine::Application::persistentDataPath()).string();
}

// Copies the state into a record on this thread, then queues it, so later changes to the career do
// not reach a write already under way.
void GameManager::Save() {
    if (!savesAllowed) {
        engine::Log::Warning("not saved: the game could not start, so nothing is written over its files");
        return;
    }
    PlayerData record;
    SaveGame(record);
    // The files are written off the main thread; a failure is told here on a later frame.
    engine::FileWriteQueue& disk = engine::Engine::Current().GetOrAddSystem<engine::FileWriteQueue>();
    // The failure may be told after this manager is gone; the reference is tested before use,
    // where a plain pointer would dangle.
    const engine::Ref<GameManager> self(this);
    const auto failed = [self](const std::string& error) {
        engine::Log::Error("save failed: ", error);
        if (self) self->ShowSystemMessege("The game could not be saved");
    };
    std::string error;
    if (!PlayerDataFile::Queue(disk, SaveFilePath(), record, failed, error)) {
        // A record refused at once is told through the same handler as a late disk failure.
        // Returning here also keeps the two side files from being written for a save that was not.
        failed(error);
        return;
    }
    // What the save record has no room for goes beside it, through the same queue.
    const std::filesystem::path folder(engine::Application::persistentDataPath());
    const auto beside = [&disk, &folder](const char* file, const std::string& text, const char* what) {
        // The text is copied into the write's own bytes, since the queue may use them after this
        // function has returned. A failure here is only logged; the player is told about the main
        // save alone.
        disk.Write(folder / file, std::vector<std::uint8_t>(text.begin(), text.end()),
                   [what](const std::string& why) { engine::Log::Warning(what, " not saved: ", why); });
    };
    beside(GsWorld::kKnockoutFileName, gs->KnockoutListsText(), "knock-out lists");
    beside(GsAmerica::kFileName, career.america.StateText(), "America cup");
}

// Tries the main save, then the last good one, then a new career. Each step down is taken only for
// a file that is missing or damaged; one that merely cannot be opened stops the game instead.
void GameManager::Load() {
    using Outcome = PlayerDataFile::Outcome;
    // A save still on its way to the disk is the newest state; read it, not the one before.
    if (auto* disk = engine::Engine::Current().GetSystem<engine::FileWriteQueue>()) disk->Flush();
    const std::filesystem::path path = SaveFilePath();
    PlayerData record;
    std::string error;
    switch (PlayerDataFile::Load(path, record, error).outcome) {
        case Outcome::Loaded:
            Restore(record);
            return;
        case Outcome::Missing:
            // A first run: the fields still hold their starting values, and these become the first
            // save.
            Save();
            return;
        case Outcome::CannotOpen:
            // Not damaged, only out of reach: a fresh career would be saved over the player's.
            StopForSaveFile(error);
            return;
        case Outcome::Damaged:
            break;
    }
    // Keep the damaged file for support, then fall back on the last good save.
    const std::optional<std::filesystem::path> kept = KeepDamaged(path, error);
    // KeepDamaged has already stopped the start, and going on would save over a file that could
    // not be put aside.
    if (!kept) return;
    const std::string keptNote = " (the damaged file is kept as " + kept->filename().string() + ")";
    const std::filesystem::path backup = PlayerDataFile::BackupOf(path);
    switch (PlayerDataFile::Load(backup, record, error).outcome) {
        case Outcome::Loaded:
            engine::Log::Warning("loaded the last good save, ", backup.string());
            Restore(record);
            pendingStartMessage =
                "Your saved game could not be read, so your last good save was loaded" + keptNote;
            // Puts the recovered state back in the main save's place, so the next start finds it
            // there.
            Save();
            return;
        case Outcome::CannotOpen:
            StopForSaveFile(error);
            return;
        case Outcome::Damaged:
            // The backup is damaged too, so it is also put aside before a new career is saved; if
            // that fails, the start stops with nothing replaced.
            if (!KeepDamaged(backup, error)) return;
            break;
        case Outcome::Missing:
            break;
    }
    pendingStartMessage = "Your saved game could not be read, so a new one was started" + keptNote;
    // Nothing was restored on this path, so the starting values are what is saved.
    Save();
}

void GameManager::Restore(const PlayerData& record) {
    // Has to come first: it fills the groups and scores in gs from which the teams' lists are
    // rebuilt below.
    LoadGame(record);
    gs->LoadKnockoutLists(engine::Application::persistentDataPath());
    career.america.LoadState(engine::Application::persistentDataPath());
    // The save keeps the groups and the tables by slot; the teams' own lists follow from them.
    gs->RebuildGroupOppos(career.teams);
    gs->GroupScoresLoad(career.teams);
}

std::optional<std::filesystem::path> GameManager::KeepDamaged(const std::filesystem::path& file,
                                                              const std::string& error) {
    std::string why;
    std::optional<std::filesystem::path> kept = PlayerDataFile::KeepAside(file, why);
    if (!kept) {
        // Both reasons are given: why the file could not be read and why it could not be kept. The
        // caller gets nothing back and must return without saving.
        StopForSaveFile(error + "; " + why);
        return std::nullopt;
    }
    engine::Log::Error("unreadable save (", error, "); kept as ", kept->string());
    return kept;
}

void GameManager::StopForSaveFile(const std::string& reason) {
    CannotStart(reason +
                ". Nothing was changed or started; make the file readable or move it away, then start again");
}

void GameManager::CannotStart(const std::string& reason) {
    // Start and Save both test this flag, so code that still runs before the exit neither opens
    // the first lesson nor writes over the files.
    savesAllowed = false;
    engine::Log::Error("cannot start: ", reason);
    engine::Application::Quit(kCannotStartExitCode);
}

// The mirror of LoadGame: a field added to one needs its line in the other, or it is lost or reset
// at the next start.
void GameManager::SaveGame(PlayerData& data) const {
    data.currentRound = currentRound;
    data.selectedCountry = selectedCountry;
    data.exp = exp;
    data.cash = cash;
    data.gem = gem;
    data.level = level;
    data.motUpLvl = motUpLvl;
    data.motCostLvl = motCostLvl;
    data.motDownLvl = motDownLvl;
    data.tirUpLvl = tirUpLvl;
    data.tirCostLvl = tirCostLvl;
    data.tirDownLvl = tirDownLvl;
    data.motivation = motivation;
    data.tired = tired;
    data.continueTour = continueTour;
    data.hak1 = hak1;
    data.hak2 = hak2;
    data.championed = championed;
    data.isRated = isRated;
    data.tutoDone = tutoDone;
    data.managerTutoDone = managerTutoDone;
    data.loadoutTutoDone = loadoutTutoDone;
    data.saveDate1 = saveDate1;
    data.saveDate2 = saveDate2;
    data.buyedFlags = buyedFlags;
    data.champions = champions;
    data.tempoValue = tempoValue;
    data.formationSortNum = formationSortNum;
    data.playingStyleNum = playingStyleNum;
    data.shirtNumFormationSort.assign(shirtNumFormationSort.begin(), shirtNumFormationSort.end());
    data.keeper1ShirtNum = keeper1ShirtNum;
    data.keeper2ShirtNum = keeper2ShirtNum;
    data.playedMatchNum = playedMatchNum;
    // From here on the tournament's state is taken from gs, not from the manager's own fields.
    data.roundOneWhichMatch = gs->roundOneWhichMatch;
    data.roundTwoWhichMatch = gs->roundTwoWhichMatch;
    data.finalMatchNum = gs->finalMatchNum;
    data.roundOnePassed = gs->roundOnePassed;
    data.roundTwoPassed = gs->roundTwoPassed;
    data.roundOneWinner = gs->roundOneWinner;
    data.roundTwoWinner = gs->roundTwoWinner;
    data.playoffWinners = gs->playoffWinners;
    data.groupWinners = gs->groupWinners;
    data.finalTeams = gs->finalTeams;
    data.groupScores = gs->groupScores;
    data.grp = gs->grp;
}

void GameManager::LoadGame(const PlayerData& data) {
    currentRound = data.currentRound;
    selectedCountry = data.selectedCountry;
    exp = data.exp;
    cash = data.cash;
    gem = data.gem;
    level = data.level;
    motUpLvl = data.motUpLvl;
    motCostLvl = data.motCostLvl;
    motDownLvl = data.motDownLvl;
    tirUpLvl = data.tirUpLvl;
    tirCostLvl = data.tirCostLvl;
    tirDownLvl = data.tirDownLvl;
    motivation = data.motivation;
    tired = data.tired;
    continueTour = data.continueTour;
    hak1 = data.hak1;
    hak2 = data.hak2;
    championed = data.championed;
    isRated = data.isRated;
    tutoDone = data.tutoDone;
    managerTutoDone = data.managerTutoDone;
    loadoutTutoDone = data.loadoutTutoDone;
    saveDate1 = data.saveDate1;
    saveDate2 = data.saveDate2;
    buyedFlags = data.buyedFlags;
    // A record with fewer flags is filled up with unowned ones and a longer one is cut, so a flag
    // number below kFlagCount can be used as an index.
    buyedFlags.resize(kFlagCount, false);
    // A 37th row is team 36's titles; a longer grid is not ours to keep.
    champions = FitGrid(data.champions, std::clamp<size_t>(data.champions.size(), kFlagCount, kTeamCount), 1);
    tempoValue = data.tempoValue;
    formationSortNum = data.formationSortNum;
    playingStyleNum = data.playingStyleNum;
    shirtNumFormationSort.assign(data.shirtNumFormationSort.begin(), data.shirtNumFormationSort.end());
    keeper1ShirtNum = data.keeper1ShirtNum;
    keeper2ShirtNum = data.keeper2ShirtNum;
    playedMatchNum = data.playedMatchNum;
    gs->roundOnePassed = data.roundOnePassed;
    gs->roundTwoPassed = data.roundTwoPassed;
    gs->roundOneWinner = data.roundOneWinner;
    gs->roundTwoWinner = data.roundTwoWinner;
    // The size comes from the live list, so gs must already have its lists at full length before a
    // record is loaded.
    gs->finalTeams = FitList(data.finalTeams, gs->finalTeams.size());
    gs->roundOneWhichMatch = data.roundOneWhichMatch;
    gs->roundTwoWhichMatch = data.roundTwoWhichMatch;
    gs->finalMatchNum = data.finalMatchNum;
    gs->playoffWinners = FitList(data.playoffWinners, gs->playoffWinners.size());
    // Fitted to the fixed table size, so code that indexes by row and column stays in range
    // whatever the record held.
    gs->groupScores = FitGrid(data.groupScores, GsWorld::kScoreRows, GsWorld::kScoreColumns);
    gs->groupWinners = FitList(data.groupWinners, gs->groupWinners.size());
    gs->grp = FitGrid(data.grp, GsWorld::kGroups, GsWorld::kSlots);
}

}  // namespace game
