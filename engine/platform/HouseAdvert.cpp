/*
 * Builds a full-screen advert overlay in code and reports how its showing ended. Open creates the
 * canvas, its controls and the component; Update then advances the countdown and progress bar from
 * that component's fields. Reaching the end and pressing skip both go through Close, while
 * destruction from outside goes through OnDestroy. The shared closed flag lets whichever comes
 * first make the one FinishShow call.
 */
#include "engine/platform/HouseAdvert.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/AdvertService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace engine {

namespace {

Text* AddText(Transform& parent, const char* name, const std::string& text, float size, Vector2 anchor,
              Vector2 position, Vector2 box, Vector4 color, bool bold) {
    Text* t = UiFactory::CreateText(name, &parent, text, size);
    UiFactory::Place(*t->GetComponent<RectTransform>(), anchor, position, box);
    t->SetColor(color);
    t->SetBold(bold);
    return t;
}

}  // namespace

// Sets duration and the two control references straight after AddComponent, because Update reads
// them. The component later destroys its own object, so the caller must not rely on the returned
// pointer past the close.
HouseAdvert* HouseAdvert::Open(float seconds) {
    ConstructionScope scope;
    // Above every game screen, and kept across a scene load until it closes.
    GameObject* canvas = UiFactory::CreateCanvas("HouseAdvert", {1280.0f, 720.0f}, 0.5f, 5000);
    Engine::Current().DontDestroyOnLoad(canvas);
    Transform& root = canvas->transform();

    Image* backdrop = UiFactory::CreateImage("Backdrop", &root, {0.02f, 0.05f, 0.12f, 0.97f});
    backdrop->GetComponent<RectTransform>()->Stretch();
    // The advert itself: tapping it counts as a click, as on an advertising network.
    Button* band = UiFactory::CreateButton("AdvertBody", &root, "", {0.98f, 0.74f, 0.13f, 1.0f});
    UiFactory::Place(*band->GetComponent<RectTransform>(), {0.5f, 0.5f}, {0, 40}, {1280, 150});
    band->onClick.AddListener([] { AdvertService::ReportClick(); });
    AddText(root, "Headline", "<b>STOPPAGE TIME</b>", 76, {0.5f, 0.5f}, {0, 60}, {1100, 100},
            {0.04f, 0.08f, 0.18f, 1.0f}, true);
    AddText(root, "Pitch", "Every national team. Every last-minute chance.", 30, {0.5f, 0.5f}, {0, -10},
            {1100, 40}, {0.04f, 0.08f, 0.18f, 1.0f}, false);
    AddText(root, "Offer", "Train daily, unlock new teams and lift the world trophy.", 28, {0.5f, 0.3f},
            {0, 0}, {1100, 40}, {0.85f, 0.9f, 1.0f, 1.0f}, false);

    auto* advert = canvas->AddComponent<HouseAdvert>();
    advert->duration = seconds;
    advert->countdownT =
        AddText(root, "Countdown", "", 26, {1, 1}, {-190, -40}, {300, 40}, {1, 1, 1, 1}, true);
    Image* track = UiFactory::CreateImage("ProgressTrack", &root, {1, 1, 1, 0.15f});
    UiFactory::Place(*track->GetComponent<RectTransform>(), {0.5f, 0}, {0, 12}, {1280, 8});
    Image* fill = UiFactory::CreateImage("Progress", &track->transform(), {0.98f, 0.74f, 0.13f, 1.0f});
    fill->GetComponent<RectTransform>()->Stretch();
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    fill->SetFillAmount(0.0f);
    advert->progressI = fill;

    Button* skip = UiFactory::CreateButton("SkipButton", &root, "Skip", {0.15f, 0.18f, 0.25f, 0.9f});
    UiFactory::Place(*skip->GetComponent<RectTransform>(), {0, 1}, {110, -44}, {170, 56});
    // The callback holds a Ref and tests it before calling Skip, so a press that arrives once the
    // advert is gone does nothing.
    Ref<HouseAdvert> self(advert);
    skip->onClick.AddListener([self] {
        if (self) self->Skip();
    });
    return advert;
}

void HouseAdvert::Update() {
    if (closed) return;
    // Real time: the game is often paused behind an advert.
    elapsed += Time::unscaledDeltaTime();
    const float left = std::max(0.0f, duration - elapsed);
    // Rounds up, so the number shown reaches 0 only when the time is over: with duration 5 and
    // elapsed 1.3, left is 3.7 and the label says 4, while the bar below stands at 0.26.
    if (countdownT) countdownT->SetText("Reward in " + std::to_string(static_cast<int>(std::ceil(left))));
    // A duration of zero cannot be divided by, so the bar is shown full; the test below then
    // closes the advert in the same Update.
    if (progressI) progressI->SetFillAmount(duration > 0 ? std::min(1.0f, elapsed / duration) : 1.0f);
    if (elapsed >= duration) Close(true);
}

void HouseAdvert::Skip() {
    Close(false);
}

void HouseAdvert::OnDestroy() {
    // Torn down before it ended (the game shutting down): the viewer did not finish it.
    if (closed) return;
    closed = true;
    AdvertService::FinishShow(AdvertCompletion::Unknown);
}

void HouseAdvert::Close(bool completed) {
    if (closed) return;
    // Set before Destroy, so that OnDestroy finds the flag up and does not report Unknown on top
    // of the result given here.
    closed = true;
    Destroy(&gameObject());
    AdvertService::FinishShow(completed ? AdvertCompletion::Completed : AdvertCompletion::Skipped);
}

}  // namespace engine
