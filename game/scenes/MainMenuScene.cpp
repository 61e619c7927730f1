/*
 * Assembles the main menu's world: fog, a camera, two lights, a pitch with floodlight banks behind
 * it and a row of flags, then the objects that bring up the menu itself. Build asks for the game
 * manager first, lays out the backdrop, and adds an event system and a MainMenuCreate that is
 * handed both the phone and the tablet layout. In an autoplay run whose mode is quick or career it
 * also adds a MenuBot set up for that mode.
 */
#include "game/scenes/MainMenuScene.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "game/core/Autoplay.h"
#include "game/core/PitchLawn.h"
#include "game/core/TeamsList.h"
#include "game/frontend/MainMenuCreate.h"
#include "game/frontend/MenuBot.h"
#include "game/scenes/CoreTemplates.h"
#include "game/scenes/FrontendTemplates.h"
#include "game/ui/UiKit.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {

void BuildBackdrop() {
    engine::RenderSettings& look = engine::RenderSystem::Get().settings;
    look.ambientLight = {0.3f, 0.33f, 0.42f};
    look.fog = true;
    // The fog takes the same navy as the camera's background below, so far objects fade into the
    // backdrop; change one colour without the other and they would stand out against it.
    look.fogColor = {UiKit::kNavy.x, UiKit::kNavy.y, UiKit::kNavy.z};
    look.fogDensity = 0.012f;

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->backgroundColor = UiKit::kNavy;
    camera->fieldOfView = 38.0f;
    cameraObject->transform().SetPosition({0, 1.45f, -5.6f});
    cameraObject->transform().LookAt({0.6f, 1.15f, 0});

    GameObject* sun = GameObject::Create("Floodlight");
    sun->transform().SetEulerAngles({48, 25, 0});
    auto* light = sun->AddComponent<engine::Light>();
    light->intensity = 1.15f;
    light->color = {1.0f, 0.97f, 0.9f};
    light->shadows = true;
    // At a yaw of 200 against the sun's 25 this light comes from nearly the opposite side. It is
    // weaker and bluish, and shadows are requested for the sun alone.
    GameObject* rim = GameObject::Create("RimLight");
    rim->transform().SetEulerAngles({20, 200, 0});
    auto* rimLight = rim->AddComponent<engine::Light>();
    rimLight->intensity = 0.45f;
    rimLight->color = {0.55f, 0.7f, 1.0f};

    const engine::LawnLayout layout = PitchLawn::Layout();
    // The margin lies on both sides of the lawn, hence twice in each direction. The plane and its
    // texture are sized from the same layout, so they stay in proportion.
    const float across = layout.width + 2 * layout.margin, along = layout.length + 2 * layout.margin;
    GameObject* pitch = GameObject::Create("Pitch");
    pitch->transform().SetPosition({0, 0, 20});
    // The lowest surface shadows nothing; as a caster it made every redraw cover the whole map.
    pitch->AddComponent<engine::MeshRenderer>(
             engine::Primitives::Plane(across, along),
             engine::Material::Lit({1, 1, 1, 1}, engine::ProceduralTextures::Lawn(layout)))
        ->castShadows = false;

    // Floodlight banks in the far dark: rows of lamps on a frame, on a mast. Low enough to stand
    // below the title and the gems and level pills on every screen shape.
    auto frame = engine::Material::Lit({0.12f, 0.13f, 0.16f, 1});
    auto lamp = engine::Material::Unlit({1.0f, 0.96f, 0.84f, 1});
    lamp->emission = {1.0f, 0.96f, 0.84f};
    // The banks stand at z 46, some 50 units from the camera, where fog would dull the lamps
    // toward navy.
    lamp->fog = false;
    constexpr float kBankHeight = 7.4f;
    for (float x : {12.0f, 27.0f}) {
        GameObject* mast = GameObject::Create("FloodlightMast");
        mast->transform().SetPosition({x, 0, 46});
        GameObject* pole = GameObject::Create("Mast", &mast->transform());
        // Half the height puts the pole's foot on the ground and its top at 7.4. The bank's centre
        // is at 8.0 and it is 1.9 tall, so it reaches down to 7.05 and overlaps the pole, which
        // stands just behind it.
        pole->transform().SetLocalPosition({0, kBankHeight / 2, 0.4f});
        pole->AddComponent<engine::MeshRenderer>(engine::Primitives::Cube({0.5f, kBankHeight, 0.5f}), frame);
        GameObject* bank = GameObject::Create("Bank", &mast->transform());
        bank->transform().SetLocalPosition({0, kBankHeight + 0.6f, 0});
        bank->AddComponent<engine::MeshRenderer>(engine::Primitives::Cube({4.4f, 1.9f, 0.3f}), frame);
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 5; ++column) {
                GameObject* bulb = GameObject::Create("Lamp", &bank->transform());
                // The grid is centred on the bank: columns run from -1.72 to 1.72 in steps of
                // 0.86, rows sit at -0.42 and 0.42. A z of -0.2 sets the lamps on the face toward
                // the camera.
                bulb->transform().SetLocalPosition({-1.72f + 0.86f * static_cast<float>(column),
                                                    -0.42f + 0.84f * static_cast<float>(row), -0.2f});
                bulb->AddComponent<engine::MeshRenderer>(engine::Primitives::Cube({0.66f, 0.6f, 0.1f}), lamp);
            }
        }
    }

    // A row of waving flags of some of the nations behind the footballer.
    const auto& teams = TeamsList::DesignerRecords();
    const std::array<int, 5> shown{2, 8, 0, 4, 10};
    const std::array<Vector3, 5> at{
        {{-0.4f, 0, 6.5f}, {1.4f, 0, 5.0f}, {3.2f, 0, 6.0f}, {5.0f, 0, 7.0f}, {7.0f, 0, 8.0f}}};
    for (size_t i = 0; i < shown.size(); ++i) {
        // A shorter team list leaves a gap in the row instead of reading past its end, as each
        // place belongs to i and not to the flags made so far.
        if (static_cast<size_t>(shown[i]) >= teams.size()) continue;
        GameObject* flag = engine::Instantiate(
            FrontendTemplates::WavingFlag(teams[static_cast<size_t>(shown[i])]->flagImage));
        flag->transform().SetPosition(at[i]);
        // The flags fan out from -12 to 12 degrees in steps of 6, so the middle one is not turned.
        flag->transform().SetEulerAngles({0, -12.0f + 6.0f * static_cast<float>(i), 0});
    }
}

}  // namespace

void MainMenuScene::Build() {
    CoreTemplates::EnsureGameManager();
    BuildBackdrop();
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    GameObject* create = GameObject::Create("MainMenuCreate");
    auto* layouts = create->AddComponent<MainMenuCreate>();
    layouts->mainPhone = FrontendTemplates::MainPhone();
    layouts->mainTablet = FrontendTemplates::MainTablet();

    // With autoplay off the mode stays empty, so no bot is made.
    const std::string mode = Autoplay::Enabled() ? Autoplay::Get("mode") : "";
    if (mode == "quick" || mode == "career") {
        auto* bot = GameObject::Create("MenuBot")->AddComponent<MenuBot>();
        bot->quickMatch = mode == "quick";
        bot->team = Autoplay::GetInt("team");
    }
}

}  // namespace game
