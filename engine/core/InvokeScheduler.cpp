/*
 * Runs delayed and repeating calls once the clock reaches their due tick. Add fixes the due tick,
 * and Tick runs what is due in the order it was added, not by due time. Cancelling only marks
 * entries, so a call may cancel others while Tick is looping; Tick erases the marked ones at its
 * end.
 */
#include "engine/core/InvokeScheduler.h"

#include <algorithm>

namespace engine {

void InvokeScheduler::Add(Component* owner, const InvokeKey& key, std::function<void()> call, float delay,
                          float repeatRate) {
    const Clock& clock = Time::Current();
    // A negative delay counts as zero, and a rate of zero or less means a single call.
    entries.push_back(Entry{owner, key, std::move(call), clock.time + SecondsToTicks(std::max(0.0f, delay)),
                            repeatRate > 0 ? SecondsToTicks(repeatRate) : 0});
}

void InvokeScheduler::Cancel(const Component* owner, const InvokeKey& key) {
    for (auto& e : entries) {
        if (e.owner == owner && e.key == key) e.cancelled = true;
    }
}

void InvokeScheduler::CancelAll(const Component* owner) {
    for (auto& e : entries) {
        if (e.owner == owner) e.cancelled = true;
    }
}

bool InvokeScheduler::IsPending(const Component* owner, const InvokeKey& key) const {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const Entry& e) { return !e.cancelled && e.owner == owner && e.key == key; });
}

bool InvokeScheduler::IsPending(const Component* owner) const {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const Entry& e) { return !e.cancelled && e.owner == owner; });
}

void InvokeScheduler::Tick() {
    const Ticks now = Time::Current().time;
    // Calls added while ticking wait for the next pass, even with a zero delay.
    const size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
        if (entries[i].cancelled || entries[i].due > now) continue;
        std::function<void()> call = entries[i].call;  // the vector may grow inside the call
        if (entries[i].repeat > 0) {
            // Counts from the old due tick, not from now: due 100, repeat 30, ticked at 170 runs
            // once and leaves 130, so the next Tick runs it again.
            entries[i].due += entries[i].repeat;
        } else {
            // Marked before the call, so IsPending no longer counts this entry while it runs.
            entries[i].cancelled = true;
        }
        call();
    }
    entries.erase(std::remove_if(entries.begin(), entries.end(), [](const Entry& e) { return e.cancelled; }),
                  entries.end());
}

size_t InvokeScheduler::PendingCount() const {
    return static_cast<size_t>(
        std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return !e.cancelled; }));
}

}  // namespace engine
