#pragma once

#include <string>

namespace engine {

// How a shown advert ended: watched to the end, skipped, or cut short some other way.
enum class AdvertCompletion { Completed, Skipped, Unknown };

// What the advertising service reports back. A Component that implements this can be handed to
// AdvertService::Load and Show; calls stop if it is destroyed meanwhile.
class AdvertListener {
public:
    virtual ~AdvertListener() = default;
    virtual void OnAdvertLoaded(const std::string&) {}
    virtual void OnAdvertLoadFailed(const std::string&, const std::string&, const std::string&) {}
    virtual void OnAdvertShowFailed(const std::string&, const std::string&, const std::string&) {}
    virtual void OnAdvertShowStart(const std::string&) {}
    virtual void OnAdvertShowClick(const std::string&) {}
    virtual void OnAdvertShowComplete(const std::string&, AdvertCompletion) {}
};

}  // namespace engine
