/*
 * Keeps one table from names to hook factories; registering a name again replaces its factory.
 */
#include "engine/animation/StateHook.h"

#include <map>

namespace engine {

namespace {
// Built on first use, so even static initialisers can register.
std::map<std::string, StateHook::Factory, std::less<>>& Registry() {
    static std::map<std::string, StateHook::Factory, std::less<>> factories;
    return factories;
}
}  // namespace

void StateHook::Register(std::string name, Factory factory) {
    Registry()[std::move(name)] = std::move(factory);
}

StateHook::Factory StateHook::Find(std::string_view name) {
    auto& factories = Registry();
    auto it = factories.find(name);
    // An unknown name gives an empty function, which throws if called.
    return it == factories.end() ? Factory() : it->second;
}

}  // namespace engine
