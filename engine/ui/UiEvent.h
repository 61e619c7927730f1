#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of callbacks a control fires (a button's click, a slider's new value).
// Listeners added while it fires wait for the next time.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners.clear(); }
    int ListenerCount() const { return static_cast<int>(listeners.size()); }

    void Invoke(Args... args) const {
        const std::vector<Listener> snapshot = listeners;
        for (const Listener& l : snapshot) {
            if (l) l(args...);
        }
    }

private:
    std::vector<Listener> listeners;
};

}  // namespace engine
