#include "game/frontend/AdsInitializer.h"

#include "engine/core/Log.h"
#include "engine/platform/AdvertService.h"

namespace game {

void AdsInitializer::Awake() {
    InitializeAds();
}

void AdsInitializer::InitializeAds() {
    // Only the Android build exists off the phone stores, so its id is the one in use.
    _gameId = _androidGameId;
    if (!engine::AdvertService::isSupported()) {
        engine::Log::Warning("adverts: not supported here");
        return;
    }
    if (engine::AdvertService::isInitialized()) return;
    engine::AdvertService::Initialize(_gameId, _testMode);
    engine::Log::Info("adverts: initialisation complete");
}

}  // namespace game
