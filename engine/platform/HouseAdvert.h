#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Text;
class Image;

// The built-in advert: a full-screen panel for the game's own extras, a countdown in real time
// and a skip button. Watching to the end reports Completed, skipping reports Skipped.
class HouseAdvert : public Component {
public:
    float duration = 5.0f;
    float elapsed = 0.0f;
    Ref<Text> countdownT;
    Ref<Image> progressI;

    // Builds the overlay object and its controls.
    static HouseAdvert* Open(float seconds);

    void Update() override;
    void OnDestroy() override;
    void Skip();

private:
    void Close(bool completed);
    bool closed = false;
};

}  // namespace engine
