/*
 * Sets up shooting by putting a swipe component on the owner and a power component on the canvas,
 * then pointing each at the other. The power component also gets an upright slider, which starts
 * hidden. Ribbon makes trail templates of the kind Build takes for the player's finger.
 */
#include "game/scenes/ShootingControls.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "game/penalty/PenaltyTemplates.h"
#include "game/penalty/PowerButton.h"
#include "game/penalty/SwipeTrail.h"

namespace game {

ShootingControls ShootingControls::Build(engine::GameObject& owner, engine::Transform& canvas,
                                         engine::Template trail, const engine::Ref<engine::GameObject>& spot,
                                         engine::Camera* camera) {
    ShootingControls controls;
    auto* swipe = owner.AddComponent<SwipeTrail>();
    swipe->redTrailPrefab = std::move(trail);
    // The builder does nothing, so an object made from this template gets no trail renderer. It is
    // also the trail selected at the start.
    swipe->emptyTrailPrefab = engine::Template{"EmptyTrail", [](engine::GameObject&) {}};
    swipe->selectedTrail = swipe->emptyTrailPrefab;
    swipe->startPos = spot;
    swipe->shootCam = camera;
    // A layer mask holds one bit per layer, so the layer number is shifted into place: layer 3
    // would give 8.
    swipe->layermask1 = 1 << PenaltyTemplates::kAimLayer;
    auto* power = canvas.gameObject().AddComponent<PowerButton>();
    engine::Slider* slider = engine::UiFactory::CreateSlider("PowerSlider", &canvas, PowerButton::kTapPower,
                                                             PowerButton::kShownMax, PowerButton::kTapPower);
    engine::UiFactory::Place(*slider->gameObject().GetComponent<engine::RectTransform>(), {0.9f, 0.5f},
                             {0.0f, 0.0f}, {36.0f, 320.0f});
    slider->direction = engine::Slider::Direction::BottomToTop;
    slider->gameObject().SetActive(false);
    // The links run both ways, so they are set once both components exist.
    power->pSli = slider;
    power->swipe = swipe;
    swipe->powerButton = power;
    controls.swipe = swipe;
    controls.power = power;
    return controls;
}

engine::Template ShootingControls::Ribbon(const char* name, const engine::Vector4& colour,
                                          const engine::Vector4& fadeTo, float width, float seconds) {
    // The colours, width and time are captured by value, because the template may be used long
    // after the caller's arguments are gone. The end width is left at the renderer's default.
    return engine::Template{name, [colour, fadeTo, width, seconds](engine::GameObject& object) {
                                auto* trail = object.AddComponent<engine::TrailRenderer>();
                                trail->startColor = colour;
                                trail->endColor = fadeTo;
                                trail->startWidth = width;
                                trail->time = seconds;
                            }};
}

}  // namespace game
