#include "game/pitch/StadiumAmbience.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "game/core/EffectSound.h"
#include "game/pitch/TribunSound.h"

namespace game {

void StadiumAmbience::Awake() {
    if (!source) source = GetComponent<engine::AudioSource>();
    EffectSound::Prepare(EffectSound::kStadiumMurmur);  // nothing if asked for at the start
}

void StadiumAmbience::Update() {
    if (source && source->clip) {
        // Swelling with each moment of the match and falling back when nothing happens.
        source->volume = kVolume * (TribunSound::tribunSound ? TribunSound::tribunSound->mood.BedVolume() : 1.0f);
        return;
    }
    if (!source) return;
    // The loop starts the first frame the clip is ready; a worker starved of a core is waited for a
    // moment only, then the clip is made here.
    waited += engine::Time::unscaledDeltaTime();
    source->clip = waited < kMostWaitSeconds ? EffectSound::Made(EffectSound::kStadiumMurmur)
                                             : EffectSound::Take(EffectSound::kStadiumMurmur);
    if (!source->clip) return;
    source->loop = true;
    source->volume = kVolume;
    source->Play();
}

}  // namespace game
