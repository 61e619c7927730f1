/*
 * Plays the tactic panels from a queue: Begin plans a list of steps, and Update runs the front one
 * when the pace allows. A step either taps a control or queues the touches of a drag, and returns
 * false while its control cannot be reached, which keeps it at the front. Queued touches go first,
 * one per Update, so the next step waits until the finger is up. The panel must be open when the
 * steps run, and tactics, tacticsName and takersName must be set, since most controls are found by
 * name.
 */
#include "game/squad/TacticsBot.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTest.h"
#include "game/core/Autoplay.h"
#include "game/core/ShooterController.h"
#include "game/core/TeamController.h"
#include "game/squad/FormationTable.h"
#include "game/squad/TacticPlayerButton.h"
#include "game/squad/Tactics.h"
#include "game/squad/TempoSlider.h"

namespace game {

namespace {
constexpr int kDragFrames = 8;

// Where a finger can touch the control now: nothing while another covers it.
std::optional<engine::Vector2> Reachable(engine::Component* c) {
    return c ? engine::UiTest::TapPoint(c->gameObject()) : std::nullopt;
}
}  // namespace

bool TacticsBot::Wanted() {
    if (!Autoplay::Enabled()) return false;
    for (const char* key : {"formation", "style", "tempo", "subs", "takers"}) {
        if (Autoplay::Has(key)) return true;
    }
    return false;
}

void TacticsBot::Begin() {
    steps.clear();
    subsTried = 0;
    if (const auto formation = Autoplay::GetInt("formation")) {
        // The setting is captured by value, as the step runs after this function's locals are
        // gone.
        steps.emplace_back([this, f = *formation] { return Tap(tacticsName + "Formation" + std::to_string(f)); });
    }
    if (const auto style = Autoplay::GetInt("style")) {
        steps.emplace_back([this, s = *style] { return Tap(tacticsName + "Style" + std::to_string(s)); });
    }
    if (const auto tempo = Autoplay::GetFloat("tempo")) {
        steps.emplace_back([this, t = *tempo] { return DragTempo(t); });
    }
    const int subs = Autoplay::GetInt("subs").value_or(0);
    for (int i = 0; i < subs; ++i) steps.emplace_back([this] { return Substitute(); });
    if (const auto pair = Autoplay::GetPair("takers")) {
        ChooseTakers(static_cast<int>(pair->first), static_cast<int>(pair->second));
    }
    // Closing and calling back are separate steps, so a close button that is covered is retried
    // before onDone runs.
    steps.emplace_back([this] { return Tap(tacticsName + "Close"); });
    steps.emplace_back([this] {
        if (onDone) onDone();
        return true;
    });
}

bool TacticsBot::Tap(const std::string& objectName) {
    engine::GameObject* object = engine::GameObject::Find(objectName);
    if (!object || !engine::UiTest::TapPoint(*object)) return false;
    return engine::UiTest::Click(*object);
}

// Queues 10 touches: down, 8 moves and up. The moves go in eighths, from 1/8 of the way to the end
// point, so the finger is already on the target when it lifts.
void TacticsBot::Drag(engine::Vector2 from, engine::Vector2 to) {
    touches.push_back({static_cast<int>(engine::PointerAction::Down), from});
    for (int i = 1; i <= kDragFrames; ++i) {
        const float t = static_cast<float>(i) / kDragFrames;
        touches.push_back({static_cast<int>(engine::PointerAction::Move), from + (to - from) * t});
    }
    touches.push_back({static_cast<int>(engine::PointerAction::Up), to});
}

bool TacticsBot::DragTempo(float value) {
    if (!tactics || !tactics->tempoSlider || !tactics->tempoSlider->tempoSli) return true;
    engine::Slider& slider = *tactics->tempoSlider->tempoSli;
    engine::Transform* area = slider.transform().Find("Handle Slide Area");
    engine::Transform* handle = slider.transform().Find("Handle Slide Area/Handle");
    const auto* areaRect = area ? area->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    const auto* handleRect = handle ? handle->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!areaRect || !handleRect) return true;
    const auto grab = engine::UiTest::TapPoint(handle->gameObject());
    if (!grab) return false;
    // The value is a fraction of this width: 0.25 on an area starting at x = 100 with width 400
    // ends the drag at x = 200.
    const engine::Rect span = areaRect->GetWorldRect();
    // Taken by the handle, so the value follows the finger from where it is.
    Drag(*grab, {span.min().x + std::clamp(value, 0.0f, 1.0f) * span.size().x, grab->y});
    return true;
}

bool TacticsBot::Substitute() {
    if (!tactics || !tactics->teamController) return true;
    const TeamController& team = *tactics->teamController;
    // The most tired starter who is still playing.
    int starter = -1;
    for (int slot = 0; slot < FormationTable::kStarters && slot < static_cast<int>(team.shootersList.size()); ++slot) {
        const ShooterController* footballer = team.shootersList[static_cast<size_t>(slot)];
        const TacticPlayerButton* button = tactics->Button(FormationTable::ButtonOfSlot(slot));
        // Footballers with a red card and buttons already marked as changed are passed over, so
        // later swaps pick other starters.
        if (!footballer || !button || footballer->isRedCard || button->HasChangeMark()) continue;
        // The lower tiredValue is the more tired, and on a tie the earlier slot stays. starter
        // only ever holds a slot whose footballer passed the null check above.
        if (starter < 0 || footballer->tiredValue < team.shootersList[static_cast<size_t>(starter)]->tiredValue) starter = slot;
    }
    // A substitute who has not played yet; once none is left, any bench button, so the refusal shows.
    int substitute = -1;
    for (int slot = FormationTable::kStarters; slot < FormationTable::kOutfieldSlots; ++slot) {
        const TacticPlayerButton* button = tactics->Button(FormationTable::ButtonOfSlot(slot));
        if (button && !button->exited && !button->HasChangeMark()) {
            substitute = slot;
            break;
        }
    }
    // With nobody fresh left, subsTried steps round the bench: counts 0, 1 and 2 give its first,
    // second and third slot, and later ones wrap.
    if (substitute < 0) substitute = FormationTable::kStarters + (subsTried % (FormationTable::kOutfieldSlots - FormationTable::kStarters));
    if (starter < 0) starter = subsTried % FormationTable::kStarters;
    const auto from = Reachable(tactics->Button(FormationTable::ButtonOfSlot(substitute)));
    const auto to = Reachable(tactics->Button(FormationTable::ButtonOfSlot(starter)));
    if (!from || !to) return false;
    ++subsTried;
    Drag(*from, *to);
    return true;
}

void TacticsBot::ChooseTakers(int penalty, int freekick) {
    // The taker panel's own Close comes last, so it is tapped before the step that closes the
    // tactic panel.
    for (const std::string& name : {tacticsName + "Takers", takersName + "PenaltyTab", takersName + "Penalty" + std::to_string(penalty),
                                     takersName + "FreekickTab", takersName + "Freekick" + std::to_string(freekick),
                                     takersName + "Close"}) {
        steps.emplace_back([this, name] { return Tap(name); });
    }
}

void TacticsBot::After(float seconds, std::function<void()> what) {
    StartCoroutine(Later(seconds, std::move(what)));
}

// Both arguments are taken by value so the coroutine keeps its own copies once After has returned.
engine::Routine TacticsBot::Later(float seconds, std::function<void()> what) {
    co_await engine::WaitForSecondsRealtime{seconds};
    if (what) what();
}

void TacticsBot::Update() {
    if (!touches.empty()) {
        const Touch touch = touches.front();
        touches.pop_front();
        engine::Input::InjectTouch(engine::UiTest::kFinger, static_cast<engine::PointerAction>(touch.action), touch.at);
        return;
    }
    if (steps.empty() || !pace.Due(engine::Time::unscaledDeltaTime())) return;
    pace.Acted();
    // False leaves the step in front for the next beat. The 15th false in a row falls through,
    // logs the warning and drops the step, so one unreachable control cannot stall the bot.
    if (!steps.front()() && ++tries < kTries) return;
    if (tries >= kTries) engine::Log::Warning("tactics bot: gave up on a step it could not reach");
    tries = 0;
    steps.pop_front();
}

}  // namespace game
