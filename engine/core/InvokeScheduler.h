#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <typeindex>
#include <vector>

#include "engine/core/Time.h"

namespace engine {

class Component;

// Identifies a delayed call by the member function it calls: the member pointer is the name.
struct InvokeKey {
    std::type_index type = typeid(void);
    std::array<unsigned char, 2 * sizeof(void*)> bytes{};

    template <class C>
    static InvokeKey Of(void (C::*method)()) {
        static_assert(sizeof(method) <= sizeof(bytes));
        InvokeKey key;
        key.type = typeid(C);
        std::memcpy(key.bytes.data(), &method, sizeof(method));
        return key;
    }
    bool operator==(const InvokeKey& o) const { return type == o.type && bytes == o.bytes; }
};

// Delayed and repeating calls on scaled time, run in the routine phase of the frame.
class InvokeScheduler {
public:
    void Add(Component* owner, const InvokeKey& key, std::function<void()> call, float delay,
             float repeatRate);
    void Cancel(const Component* owner, const InvokeKey& key);
    void CancelAll(const Component* owner);
    bool IsPending(const Component* owner, const InvokeKey& key) const;
    bool IsPending(const Component* owner) const;
    void Tick();
    size_t PendingCount() const;

private:
    struct Entry {
        Component* owner;
        InvokeKey key;
        std::function<void()> call;
        Ticks due;
        Ticks repeat;  // 0: once
        bool cancelled = false;
    };
    std::vector<Entry> entries;
};

}  // namespace engine
