/*
 * Runs one advert at a time and tells a listener component how it goes. Show fills the shared show
 * state, reports the start and opens the house advert; ReportClick and FinishShow then find the
 * listener through that state, and FinishShow clears it. Load answers through a throwaway object's
 * update, not from inside the call. Settings come from a JSON file read once, unless SetSettings
 * has put others in their place.
 */
#include "engine/platform/AdvertService.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/AssetPath.h"
#include "engine/core/Component.h"
#include "engine/core/DataFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Events.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/HouseAdvert.h"

namespace engine {

namespace {

std::optional<AdvertSettings> settingsOverride;
bool initialized = false;

struct ShowState {
    bool showing = false;
    std::string unitId;
    Ref<Component> listener;
    int rewardTag = -1;
};
ShowState show;

// AdvertListener is not itself a Component, so this casts across to a sibling base. The result is
// null for a component that does not implement the interface, and callers must check it.
AdvertListener* ListenerOf(const Ref<Component>& component) {
    return component ? dynamic_cast<AdvertListener*>(component.Get()) : nullptr;
}

// Tells a listener at the start of the next frame, as a network answer would arrive.
class DeferredCall : public Component {
public:
    std::function<void()> call;
    void Update() override {
        if (call) call();
        call = nullptr;
        Destroy(&gameObject());
    }
};

void Later(std::function<void()> call) {
    GameObject* go = GameObject::Create("AdvertCallback");
    // Keeps the object through a scene change, so a pending answer is not lost with the old scene.
    DontDestroyOnLoad(go);
    go->AddComponent<DeferredCall>()->call = std::move(call);
}

}  // namespace

AdvertSettings AdvertService::ReadSettings(const std::string& path) {
    const AdvertSettings builtIn;
    std::string text;
    std::string why;
    if (!DataFile::Read(path, text, why)) {
        Log::Warning("adverts: cannot read the settings at ", path, " (", why, "); using the built-in ones");
        return builtIn;
    }
    // All or nothing: a file with one bad value does not leave half its settings in use.
    AdvertSettings s = builtIn;
    // A missing key keeps its built-in value. Malformed JSON, a top level that is not an object or
    // a value of the wrong type throws, and the catch drops the whole file.
    try {
        const nlohmann::json j = nlohmann::json::parse(text);
        s.androidGameId = j.value("androidGameId", s.androidGameId);
        s.iosGameId = j.value("iosGameId", s.iosGameId);
        s.testMode = j.value("testMode", s.testMode);
        s.androidUnitId = j.value("androidUnitId", s.androidUnitId);
        s.iosUnitId = j.value("iosUnitId", s.iosUnitId);
        const float seconds = j.value("houseAdvertSeconds", s.houseAdvertSeconds);
        // An out-of-range number does not throw, so it costs only this one setting: 0 or 90 leaves
        // the built-in 5 seconds, while 60 is still accepted.
        if (seconds > 0.0f && seconds <= 60.0f) {
            s.houseAdvertSeconds = seconds;
        } else {
            Log::Warning("adverts: houseAdvertSeconds ", seconds, " is out of range; keeping ",
                         s.houseAdvertSeconds);
        }
    } catch (const std::exception& e) {
        Log::Warning("adverts: ", path, " is not valid (", e.what(), "); using the built-in settings");
        return builtIn;
    }
    return s;
}

const AdvertSettings& AdvertService::Settings() {
    // Read on the first call even when an override is set; later edits to the file are not seen.
    static const AdvertSettings fromFile = ReadSettings(AssetPath::Resolve("settings/adverts.json"));
    return settingsOverride ? *settingsOverride : fromFile;
}

void AdvertService::SetSettings(const AdvertSettings& settings) { settingsOverride = settings; }

bool AdvertService::isInitialized() { return initialized; }

void AdvertService::Initialize(const std::string& gameId, bool testMode) {
    if (initialized) return;
    initialized = true;
    Log::Info("adverts: initialised game ", gameId, testMode ? " in test mode" : "", " (house adverts)");
}

void AdvertService::Load(const std::string& unitId, Component& listener) {
    Ref<Component> who(&listener);
    // Captures a Ref and its own copy of the unit id, because the listener and the caller's string
    // may both be gone when this runs.
    Later([who, unitId] {
        if (AdvertListener* l = ListenerOf(who)) l->OnAdvertLoaded(unitId);
    });
}

void AdvertService::Show(const std::string& unitId, Component& listener, int rewardTag) {
    if (show.showing) {
        if (AdvertListener* l = dynamic_cast<AdvertListener*>(&listener)) {
            l->OnAdvertShowFailed(unitId, "ALREADY_SHOWING", "an advert is already on screen");
        }
        return;
    }
    // Set before the start callback, so IsShowing is already true inside it and a nested Show is
    // refused.
    show = ShowState{true, unitId, Ref<Component>(&listener), rewardTag};
    if (AdvertListener* l = ListenerOf(show.listener)) l->OnAdvertShowStart(unitId);
    HouseAdvert::Open(Settings().houseAdvertSeconds);
}

bool AdvertService::IsShowing() { return show.showing; }

void AdvertService::ReportClick() {
    if (!show.showing) return;
    if (AdvertListener* l = ListenerOf(show.listener)) l->OnAdvertShowClick(show.unitId);
}

void AdvertService::FinishShow(AdvertCompletion completion) {
    // Only the first report of an ending counts, which keeps it to one event and one completion
    // call per show.
    if (!show.showing) return;
    ShowState ended = show;
    // Cleared before anyone is told, so a listener can start the next advert from
    // OnAdvertShowComplete; clearing afterwards would wipe out that new show.
    show = ShowState{};
    const bool completed = completion == AdvertCompletion::Completed;
    Events::Emit({{"event", "advert"}, {"reward", ended.rewardTag}, {"completed", completed}});
    Log::Info("adverts: ", ended.unitId,
              completed                                   ? " watched to the end"
              : completion == AdvertCompletion::Skipped ? " skipped"
                                                          : " closed before the end");
    if (AdvertListener* l = ListenerOf(ended.listener)) l->OnAdvertShowComplete(ended.unitId, completion);
}

}  // namespace engine
