#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// Starts the advertising service once, with the game id of the platform we run on.
class AdsInitializer : public engine::Component {
public:
    std::string _androidGameId;
    std::string _iOSGameId;
    bool _testMode = true;
    std::string _gameId;

    void Awake() override;
    void InitializeAds();
};

}  // namespace game
