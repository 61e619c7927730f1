#include "game/scenes/GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/NightSky.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/ui/UiDemoScreen.h"
#include "game/core/EffectSound.h"
#include "game/core/GameManager.h"
#include "game/core/PitchLawn.h"
#include "game/core/PlayerDataFile.h"
#include "game/scenes/DemoScene.h"
#include "game/scenes/FreekickScene.h"
#include "game/scenes/LoadoutScene.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/ManagerWidgetsScene.h"
#include "game/scenes/PlayModeScene.h"
#include "game/scenes/TacticsScene.h"
#include "game/scenes/TourScenes.h"
#include "game/scenes/TrainingGroundScene.h"
#include "game/scenes/TutoMainScene.h"

namespace game {

void RegisterGameScenes() {
    engine::SceneManager::Register(DemoScene::kName, DemoScene::Build);
    // Every interface control on one screen, for checking the UI at phone and tablet sizes.
    engine::SceneManager::Register("UiDemo", [] {
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->tag = "MainCamera";
        camera->AddComponent<engine::Camera>();
        engine::UiDemoScreen::Build();
    });
    engine::SceneManager::Register(MainMenuScene::kName, &MainMenuScene::Build);
    engine::SceneManager::Register(ManagerWidgetsScene::kName, &ManagerWidgetsScene::Build);
    engine::SceneManager::Register(LoadoutScene::kName, &LoadoutScene::Build);
    engine::SceneManager::Register("PlayMode", &PlayModeScene::Build);
    engine::SceneManager::Register(TutoMainScene::kName, &TutoMainScene::Build);
    engine::SceneManager::Register(FreekickScene::kTutorialName, &FreekickScene::BuildTutorial);
    engine::SceneManager::Register(TrainingGroundScene::kName, &TrainingGroundScene::Build);
    engine::SceneManager::Register(TacticsScene::kName, &TacticsScene::Build);
    engine::SceneManager::Register(TacticsScene::kMatchName, &TacticsScene::BuildMatch);
    TourScenes::Register();
}

void PrepareSlowAssets() {
    // The menu and the stadium show the same lawn; one painting serves both.
    engine::ProceduralTextures::PrepareLawn(PitchLawn::Layout());
    engine::NightSky::Prepare({});
    // The first run opens on the lessons, the others on the menu: the music heard first is made
    // first, its opening ahead of the rest, and the other is made on an idle core meanwhile.
    struct Music {
        const char* opening;
        const char* theme;
    };
    constexpr Music menu{EffectSound::kMenuOpening, EffectSound::kMenuTheme};
    constexpr Music lessons{EffectSound::kTrainingOpening, EffectSound::kTrainingTheme};
    const bool firstRun = !PlayerDataFile::Exists(GameManager::SaveFilePath());
    const Music& first = firstRun ? lessons : menu;
    const Music& later = firstRun ? menu : lessons;
    EffectSound::Ready(first.opening);
    EffectSound::Ready(first.theme);
    EffectSound::Prepare(later.opening);
    EffectSound::Prepare(later.theme);
}

std::string FirstSceneName() {
    return "MainMenu";
}

}  // namespace game
