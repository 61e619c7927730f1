/*
 * Supplies the front end's objects as templates, each pairing a name with a function that fills an
 * empty root. Nothing is built when a template is requested; meshes, textures, controllers and
 * advert settings are made or read when its function runs. The footballer and the flag load their
 * animation through one helper that logs a failure and lets the object stand without movement. The
 * flag is the most involved: a painted texture is spread over a chain of hinged strips, which an
 * animator on the root can bend.
 */
#include "game/scenes/FrontendTemplates.h"

#include <string>

#include "engine/animation/AnimationLoader.h"
#include "engine/animation/Animator.h"
#include "engine/animation/HumanoidRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/AdvertService.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/FlagDesign.h"
#include "game/frontend/AdsInitializer.h"
#include "game/frontend/AdsManager.h"
#include "game/frontend/FlagRandomStart.h"
#include "game/frontend/RateUs.h"
#include "game/frontend/RewardedAdsButton.h"
#include "game/scenes/MainMenuLayout.h"
#include "game/ui/UiKit.h"

namespace game::FrontendTemplates {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// Sets the number of strips, their width (1.5 / 6 = 0.25) and the names S0 to S5. Changing it
// means changing the wave clip too, since the clip finds the strips by name.
constexpr int kFlagSegments = 6;
constexpr float kFlagWidth = 1.5f;
constexpr float kFlagHeight = 1.0f;
constexpr float kPoleHeight = 3.2f;

// Returns null after logging when the file can't be loaded. Both callers test the result and skip
// the assignment, so a missing controller costs the movement and not the object.
std::shared_ptr<engine::AnimatorController> LoadOrLog(const char* path) {
    std::string error;
    auto controller = engine::AnimationLoader::LoadController(path, &error);
    if (!controller) engine::Log::Error("menu: ", error);
    return controller;
}

// Paints the flag into a 96 by 64 picture by asking the design for a colour at each pixel's
// centre. The half-pixel shift keeps x between 0.5 / 96 and 95.5 / 96, so the design is never
// sampled exactly on its border.
std::shared_ptr<engine::Texture> FlagTexture(const FlagDesign& design) {
    constexpr int w = 96, h = 64;
    engine::Bitmap picture(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            picture.SetPixel(
                x, y, design.ColorAt((static_cast<float>(x) + 0.5f) / w, (static_cast<float>(y) + 0.5f) / h));
        }
    }
    auto texture = engine::Texture::Create(std::move(picture), "flag");
    // Without clamping, filtering at the flag's outer edges could blend in colour from the
    // opposite side.
    texture->wrap = engine::TextureWrap::Clamp;
    return texture;
}

// One upright strip of cloth from its hinge (x = 0) outwards, showing its part of the flag.
std::shared_ptr<engine::Mesh> Strip(int index) {
    auto mesh = std::make_shared<engine::Mesh>();
    const float w = kFlagWidth / kFlagSegments;
    // Neighbouring strips share the u value at their seam, so the picture runs on unbroken. Strip
    // 2 covers 2/6 to 3/6, and strip 3 starts at 3/6.
    const float u0 = static_cast<float>(index) / kFlagSegments,
                u1 = static_cast<float>(index + 1) / kFlagSegments;
    // The hinge is the edge at x = 0 and the cloth hangs from y = 0 down to -1, so turning the
    // strip's transform about its upright axis swings it like a door.
    mesh->positions = {{0, -kFlagHeight, 0}, {w, -kFlagHeight, 0}, {w, 0, 0}, {0, 0, 0}};
    mesh->normals = std::vector<Vector3>(4, Vector3(0, 0, -1));
    // Texture rows run from the top.
    mesh->uvs = {{u0, 1}, {u1, 1}, {u1, 0}, {u0, 0}};
    // Both triangles are wound so that the cross product of their edges points along -Z, in line
    // with the normals above. Reordering the corners means reordering these as well.
    mesh->indices = {0, 2, 1, 0, 3, 2};
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace

engine::Template MainPhone() {
    return {"mainPhone", [](GameObject& root) { MainMenuLayout::Build(root, false); }};
}

engine::Template MainTablet() {
    return {"mainTablet", [](GameObject& root) { MainMenuLayout::Build(root, true); }};
}

engine::Template DancingShooter() {
    return {"DancingShooter", [](GameObject& root) {
                engine::HumanoidLook look;
                look.shirtColour = {0.98f, 0.74f, 0.13f, 1.0f};
                look.shortsColour = {0.04f, 0.08f, 0.18f, 1.0f};
                look.socksColour = look.shirtColour;
                look.numberColour = {0.04f, 0.08f, 0.18f, 1.0f};
                look.backNumber = 10;
                look.shoeMaterial = 3;
                look.hairType = 1;
                engine::HumanoidRig* rig =
                    engine::HumanoidRig::Create("MenuFootballer", look, &root.transform());
                // Facing the camera, turned a little toward the menu's buttons.
                rig->transform().SetLocalEulerAngles({0, 200, 0});
                auto* animator = rig->gameObject().AddComponent<engine::Animator>();
                // The rig is complete without a controller; if loading fails, the footballer is
                // still shown but is given no animation.
                if (auto controller = LoadOrLog("menu_footballer.controller.json")) {
                    animator->SetRuntimeAnimatorController(controller);
                }
            }};
}

engine::Template WavingFlag(const FlagDesign& design) {
    // The design is captured by value because the function may run long after the caller's
    // reference has gone.
    return {"WavingFlag", [design](GameObject& root) {
                GameObject* pole = GameObject::Create("Pole", &root.transform());
                // Half the height, 1.6, raises a pole centred on its own origin so that its foot
                // rests at y = 0 and its top at 3.2.
                pole->transform().SetLocalPosition({0, kPoleHeight * 0.5f, 0});
                pole->AddComponent<engine::MeshRenderer>(
                    engine::Primitives::Cylinder(0.035f, kPoleHeight, 12),
                    engine::Material::Lit({0.85f, 0.86f, 0.9f, 1}));
                auto material = engine::Material::Lit({1, 1, 1, 1}, FlagTexture(design));
                // The strips have faces on one side only, so without this the flag would vanish
                // when seen from behind. One material serves all of them, so the texture is
                // painted once per flag.
                material->doubleSided = true;
                // Each strip hangs from the one before it, so small turns add up to a wave.
                GameObject* cloth = GameObject::Create("Cloth", &root.transform());
                cloth->transform().SetLocalPosition({0.04f, kPoleHeight - 0.05f, 0});
                engine::Transform* parent = &cloth->transform();
                for (int i = 0; i < kFlagSegments; ++i) {
                    std::string stripName = "S";  // the wave clip's bone names
                    stripName += std::to_string(i);
                    GameObject* strip = GameObject::Create(stripName, parent);
                    // The first strip stays at the cloth's origin; each later one sits one strip
                    // width along its parent. Lying flat, strip 3 has its hinge at 3 * 0.25 = 0.75
                    // from the pole end.
                    if (i > 0) strip->transform().SetLocalPosition({kFlagWidth / kFlagSegments, 0, 0});
                    strip->AddComponent<engine::MeshRenderer>(Strip(i), material);
                    parent = &strip->transform();
                }
                auto* animator = root.AddComponent<engine::Animator>();
                if (auto controller = LoadOrLog("flag.controller.json"))
                    animator->SetRuntimeAnimatorController(controller);
                // Comes last because it needs the animator, which is set even when no controller
                // was loaded.
                root.AddComponent<FlagRandomStart>()->anim = animator;
            }};
}

// The RateUs component sits on the root and the canvas hangs below it, so the buttons and the
// component they call by plain pointer belong to the same object tree. Each of the three buttons
// reports its own constant through the same method.
engine::Template RateUsPrompt() {
    return {
        "RateUs", [](GameObject& root) {
            GameObject* canvas = UiKit::Canvas("RateUsCanvas", 800, &root.transform());
            auto* rate = root.AddComponent<RateUs>();
            engine::Image* shade =
                UiKit::Panel(canvas->transform(), "RateUsShade", {0, 0}, {1, 1}, {0, 0, 0, 0.6f});
            // Both anchors are the same point, so the size comes from the offsets alone: 720 by
            // 380 units, whatever the shape of the screen.
            engine::Image* box = UiKit::Panel(shade->transform(), "RateUsBox", {0.5f, 0.5f}, {0.5f, 0.5f},
                                              {0.07f, 0.13f, 0.27f, 1.0f}, 28.0f, {-360, -190}, {360, 190});
            engine::Transform& t = box->transform();
            // The gold line is pulled in by 28 at each end, the same as the box's corner radius,
            // so it stops where the rounded corners begin.
            UiKit::Panel(t, "RateUsTop", {0, 1}, {1, 1}, UiKit::kGold, 0.0f, {28, -5}, {-28, 0});
            engine::Text* title = UiKit::Label(t, "RateUsTitle", "Enjoying Stoppage Time?", 38, UiKit::kWhite,
                                               engine::TextAnchor::MiddleCenter, {0, 0.7f}, {1, 0.92f});
            title->SetBold(true);
            UiKit::Label(t, "RateUsText", "A quick rating helps us make\nthe next match even better.", 24,
                         UiKit::kMist, engine::TextAnchor::MiddleCenter, {0.08f, 0.46f}, {0.92f, 0.7f});
            UiKit::Button(t, "RateNowButton", "RATE NOW", {0.5f, 0.3f}, {300, 76}, UiKit::kGold,
                          [rate] { rate->RateButtons(RateUs::kRate); });
            UiKit::Button(t, "RateLaterButton", "Later", {0.3f, 0.1f}, {180, 56}, UiKit::kNavyGlass,
                          [rate] { rate->RateButtons(RateUs::kLater); });
            UiKit::Button(t, "RateNeverButton", "Never", {0.7f, 0.1f}, {180, 56}, UiKit::kNavyGlass,
                          [rate] { rate->RateButtons(RateUs::kNever); });
        }};
}

// Puts the set-up, the rewarded-advert controller and the manager on one object. Identifiers for
// both platforms are filled in here, with no choice between them. The manager is added last
// because it is linked to the controller.
engine::Template Adverts() {
    return {"Adverts", [](GameObject& root) {
                const engine::AdvertSettings& settings = engine::AdvertService::Settings();
                auto* setup = root.AddComponent<AdsInitializer>();
                setup->_androidGameId = settings.androidGameId;
                setup->_iOSGameId = settings.iosGameId;
                setup->_testMode = settings.testMode;
                auto* controller = root.AddComponent<RewardedAdsButton>();
                controller->_androidAdUnitId = settings.androidUnitId;
                controller->_iOSAdUnitId = settings.iosUnitId;
                root.AddComponent<AdsManager>()->rewardedAdsButton = controller;
            }};
}

}  // namespace game::FrontendTemplates
