/*
 * Shows commentary lines as a stack of bars and reports each as an event. NewTalk emits the event,
 * drops the oldest bars, shifts the rest and puts the new one in the first place. The list runs
 * from oldest to newest.
 */
#include "game/manager/TextSpeeker.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/manager/ManagerModeMatch.h"

namespace game {

std::string TextSpeeker::Stamped(float timeCount, const std::string& message) {
    char minute[16];
    // Rounds to the nearest minute, so 7.6 reads 08.
    std::snprintf(minute, sizeof minute, "%02d", static_cast<int>(std::lround(timeCount)));
    return std::string(minute) + " - " + message;
}

void TextSpeeker::NewTalk(const std::string& message) {
    const float time = managerModeMatch ? managerModeMatch->GetTimeCount() : 0.0f;
    engine::Events::Emit(
        {{"event", "commentary"}, {"line", message}, {"minute", static_cast<int>(std::lround(time))}});
    // Stops one below the limit, leaving room for the new bar.
    while (talkBars.size() >= kMaxBars) {
        if (talkBars.front()) engine::Destroy(talkBars.front().Get());
        talkBars.erase(talkBars.begin());
    }
    // Must come before the new bar is added, or that one would be shifted too.
    for (const auto& bar : talkBars) {
        auto* rect = bar ? bar->GetComponent<engine::RectTransform>() : nullptr;
        if (rect)
            rect->SetAnchoredPosition(rect->anchoredPosition() + engine::Vector2{0.0f, barsDownPlusValue});
    }
    // Without a template the event has still gone out.
    if (!talkBarP) return;
    engine::GameObject* bar = engine::Instantiate(talkBarP, &transform());
    if (!bar) return;
    tempTalk = bar;
    if (auto* rect = bar->GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition(firstBarAnhoredPos);
    if (auto* text = bar->GetComponentInChildren<engine::Text>(true)) text->SetText(Stamped(time, message));
    bar->SetActive(true);
    talkBars.emplace_back(bar);
}

}  // namespace game
