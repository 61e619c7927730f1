#pragma once

#include <memory>
#include <string>

namespace engine {

class Object;

// Shared by an object and every weak reference to it; cleared when the object dies.
struct LifeToken {
    Object* object = nullptr;
};

// Base of GameObject and Component: a name and a life token that weak references watch.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<LifeToken>& Life() const { return life; }

    // Instance ids are unique for the run and never reused.
    long long GetInstanceID() const { return instanceId; }

private:
    std::shared_ptr<LifeToken> life;
    long long instanceId;
};

// A weak handle to a GameObject or Component. Reads as empty once its object is destroyed,
// so a stale reference is a failed null check, never a dangling pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : token(target ? target->Life() : nullptr), pointer(target) {}
    template <class U>
    Ref(const Ref<U>& other) : token(other.Token()), pointer(other.Get()) {}

    T* Get() const { return token && token->object ? pointer : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

    const std::shared_ptr<LifeToken>& Token() const { return token; }
    void Reset() {
        token.reset();
        pointer = nullptr;
    }

private:
    std::shared_ptr<LifeToken> token;
    T* pointer = nullptr;
};

}  // namespace engine
