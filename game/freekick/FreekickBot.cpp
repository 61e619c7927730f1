#include "game/freekick/FreekickBot.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiTest.h"
#include "game/core/Autoplay.h"
#include "game/core/GameManager.h"
#include "game/freekick/FreekickPlayManager.h"
#include "game/freekick/FreekickStarterCanvas.h"
#include "game/freekick/Freekicker.h"
#include "game/freekick/HUDFreekick.h"
#include "game/freekick/WallMan.h"

namespace game {

namespace {
constexpr float kAimHalfWidth = 3.5f;  // a ball's width inside the posts
constexpr float kAimLow = 0.3f;
constexpr float kOverWallLow = 1.7f;
constexpr float kAimHigh = 2.35f;  // up under the bar
constexpr float kBendMin = 2.0f;   // metres out past the wall's end
constexpr float kBendMax = 5.0f;
constexpr float kStraightNoise = 0.5f;
constexpr float kWallManHalfWidth = 0.3f;
constexpr float kLessonMissShift = 2.0f;
constexpr float kCornerLean = 0.25f;
constexpr int kMaxStrokes = 3;       // then the countdown decides
constexpr float kEntryLead = 25.0f;  // pixels
// How far a person's stroke lands off the point meant, at most, sideways and in height.
constexpr float kSlipX = 1.1f;
constexpr float kSlipY = 1.15f;

// Off the point meant by up to `most`, more often a little than a lot.
float Slip(float most) {
    return most * 0.5f * (engine::Random::Range(-1.0f, 1.0f) + engine::Random::Range(-1.0f, 1.0f));
}

bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
}
}  // namespace

int FreekickBot::missedLessons = 0;

void FreekickBot::Add() {
    auto* bot = engine::GameObject::Create("FreekickBot")->AddComponent<FreekickBot>();
    const std::string curve = Autoplay::Get("curve", "random");
    bot->curve = ParseCurve(curve);
    if (!bot->curve && curve != "random")
        engine::Log::Warning("free-kick bot: curve=", curve, " is not MX:MY:TX:TY; drawing random strokes");
    bot->missFirstLesson = Autoplay::Get("tutorial") == "miss1";
}

std::optional<FreekickBot::Curve> FreekickBot::ParseCurve(const std::string& text) {
    const auto numbers = Autoplay::Numbers(text, 4);
    if (!numbers) return std::nullopt;
    for (const float v : *numbers) {
        if (!(v >= 0.0f && v <= 1.0f)) return std::nullopt;
    }
    const std::vector<float>& n = *numbers;
    return Curve{{n[0], n[1]}, {n[2], n[3]}};
}

engine::Vector2 FreekickBot::OnScreen(const FreekickPlayManager& director,
                                      const engine::Vector3& framePoint) {
    const engine::Camera* camera = director.cam ? director.cam.Get() : engine::Camera::main();
    if (!camera) return {0.0f, 0.0f};
    const engine::Vector3 screen = camera->WorldToScreenPoint(director.ToWorld(framePoint));
    return {screen.x, screen.y};
}

void FreekickBot::RandomShot(const FreekickPlayManager& director, engine::Vector3& target,
                             engine::Vector3& middle) {
    Aim(director, target, middle);
    target.x += Slip(kSlipX);
    target.y += Slip(kSlipY);
}

void FreekickBot::Aim(const FreekickPlayManager& director, engine::Vector3& target, engine::Vector3& middle) {
    const engine::Vector3 ball = director.currentStartPos;
    const float toLine = director.goalLine.z - ball.z;
    // The stretch of the goal line the standing wall hides, seen from the ball.
    float hiddenLo = 1e9f, hiddenHi = -1e9f;
    for (const auto& man : director.wallMenList) {
        if (!man) continue;
        const engine::Vector3 at = director.InFrame(man->transform().position());
        const float reach = toLine / std::max(at.z - ball.z, 1.0f);
        for (const float edge : {at.x - kWallManHalfWidth, at.x + kWallManHalfWidth}) {
            const float onLine = ball.x + (edge - ball.x) * reach;
            hiddenLo = std::min(hiddenLo, onLine);
            hiddenHi = std::max(hiddenHi, onLine);
        }
    }
    const bool wall = hiddenLo < hiddenHi;
    // As a person might: at the open part of the goal, round the outside of the wall with a bend,
    // or over it, at random.
    const int plan = wall ? engine::Random::Range(0, 3) : 0;
    const float lo = -kAimHalfWidth, hi = kAimHalfWidth;
    target.y = engine::Random::Range(kAimLow, kAimHigh);
    middle.y = engine::Random::Range(kAimLow, kAimHigh + 1.0f);
    if (plan == 0) {
        // The larger open stretch beside the wall's shadow.
        const float leftOpen = std::max(0.0f, std::min(hiddenLo, hi) - lo);
        const float rightOpen = std::max(0.0f, hi - std::max(hiddenHi, lo));
        const bool left = !wall || leftOpen >= rightOpen;
        target.x = !wall  ? engine::Random::Range(lo, hi)
                   : left ? engine::Random::Range(lo, std::max(lo, std::min(hiddenLo, hi)))
                          : engine::Random::Range(std::min(hi, std::max(hiddenHi, lo)), hi);
        middle.x = (ball.x + target.x) * 0.5f + engine::Random::Range(-kStraightNoise, kStraightNoise);
        return;
    }
    // Behind the wall: the side of the goal it hides more of, nearer the post.
    const bool rightSide = std::max(lo, hiddenLo) + std::min(hi, hiddenHi) > 0.0f;
    float side = rightSide ? 1.0f : -1.0f;
    if (plan == 1) {
        // A bend only takes with the strong foot (or the outside of it): right-footed to the right.
        if (!director.freekickerCanTrivela) side = director.freekickerIsLeft ? -1.0f : 1.0f;
        const float end = side > 0.0f ? hiddenHi : hiddenLo;
        target.x = side * engine::Random::Range(kAimHalfWidth * 0.5f, kAimHalfWidth);
        // Out past the wall's end at the middle of the run, curling back in.
        middle.x =
            (ball.x + std::clamp(end, lo, hi)) * 0.5f + side * engine::Random::Range(kBendMin, kBendMax);
        return;
    }
    target.x = side * engine::Random::Range(kAimHalfWidth * 0.5f, kAimHalfWidth);
    target.y = engine::Random::Range(kOverWallLow, kAimHigh);
    middle.x = (ball.x + target.x) * 0.5f;
}

FreekickBot::Curve FreekickBot::PlanStroke(const FreekickPlayManager& director) {
    const engine::Vector2 size{static_cast<float>(engine::Screen::width()),
                               static_cast<float>(engine::Screen::height())};
    // The lessons are always aimed at their targets.
    if (curve && !director.tutoFreekick) return {curve->middle * size, curve->release * size};
    engine::Vector3 target{engine::Random::Range(-kAimHalfWidth, kAimHalfWidth),
                           engine::Random::Range(kAimLow, kAimHigh), director.goalLine.z};
    const GameManager* gm = GameManager::manager;
    if (director.tutoFreekick && gm) {
        const int lesson = gm->tutoNum - 1;
        if (lesson >= 0 && lesson < static_cast<int>(director.tutoLobuts.size()) &&
            director.tutoLobuts[lesson]) {
            target =
                director.InFrame(director.tutoLobuts[static_cast<size_t>(lesson)]->transform().position());
            target.z = director.goalLine.z;
            // With the keeper back, the target's far side from him: toward the post and the bar.
            if (director.tempKeeper && director.tempKeeper->activeSelf())
                target += engine::Vector3(target.x > 0.0f ? kCornerLean : -kCornerLean, kCornerLean, 0.0f);
            if (missFirstLesson && gm->tutoNum == 1 && missedLessons == 0) {
                ++missedLessons;
                target.x += target.x > 0.0f ? -kLessonMissShift : kLessonMissShift;
            }
        }
    }
    engine::Vector3 middle = (director.currentStartPos + target) * 0.5f;
    if (!director.tutoFreekick) RandomShot(director, target, middle);
    return {OnScreen(director, middle), OnScreen(director, target)};
}

void FreekickBot::Update() {
    if (!pace.Due(engine::Time::unscaledDeltaTime()) || stroking) return;
    if (Act()) pace.Acted();
}

bool FreekickBot::Act() {
    FreekickPlayManager* director = FreekickPlayManager::freekickPlayManager;
    if (!director || director->finalized) return false;
    HUDFreekick* hud = director->hUDFreekick;
    if (hud && Shown(hud->tutorial)) return engine::UiTest::Click("FreekickTutorialButton");
    Freekicker* taker = director->freekicker;
    if (!taker) return false;
    FreekickStarterCanvas* starter = taker->starter();
    if (starter && Shown(starter->clickStartPanel)) {
        frozenFor += BotPace::kInterval;
        if (frozenFor < kThinkTime) return false;
        frozenFor = 0.0f;
        return engine::UiTest::Click("FreekickStartButton");
    }
    if (!director->freekickStarted) return false;
    if (strokeFor.Get() != director) {
        strokeFor = director;
        strokesForKick = 0;
        frozenFor = 0.0f;
    }
    // A person looks at the frozen picture before drawing.
    frozenFor += BotPace::kInterval;
    if (frozenFor < kThinkTime || strokesForKick >= kMaxStrokes) return false;
    ++strokesForKick;
    frozenFor = 0.0f;
    const Curve plan = PlanStroke(*director);
    StartCoroutine(Stroke(OnScreen(*director, director->currentStartPos), plan.middle, plan.release));
    return true;
}

engine::Routine FreekickBot::Stroke(engine::Vector2 start, engine::Vector2 middle, engine::Vector2 release) {
    stroking = true;
    // Up first toward the release's side of the line, then out to the bend and back in: the
    // stroke sweeps across the whole bend, so its widest crossing is the one that counts.
    const float out = middle.x > release.x ? 1.0f : -1.0f;
    const engine::Vector2 entry{release.x - out * kEntryLead, (start.y + middle.y) * 0.5f};
    const engine::Vector2 legs[] = {start, entry, middle, release};
    engine::Input::InjectTouch(0, engine::PointerAction::Down, start);
    co_await engine::NextFrame{};
    for (int leg = 0; leg < 3; ++leg) {
        for (int i = 1; i <= kStrokeMoves; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(kStrokeMoves);
            engine::Input::InjectTouch(0, engine::PointerAction::Move,
                                       legs[leg] + (legs[leg + 1] - legs[leg]) * t);
            co_await engine::NextFrame{};
        }
    }
    engine::Input::InjectTouch(0, engine::PointerAction::Up, release);
    co_await engine::NextFrame{};
    stroking = false;
}

}  // namespace game
