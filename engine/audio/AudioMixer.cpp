/*
 * Keeps a list of voices and mixes them into interleaved float output, with one lock around every
 * public call that touches them. Play adds a voice, Advance moves its logical position and decides
 * when it ends, and Render walks a second cursor over the same clip, ramps the gains and sends the
 * sum through the limiter. Both cursors count clip frames, not output frames. A stopped or
 * finished voice only loses its live flag; Advance erases it later, once its tail has been
 * rendered or waited for long enough.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Positions within this many frames of the end count as the end, so a clip still finishes on its
// frame when float seconds and frame steps land a rounding error short (a fifth of a microsecond).
constexpr double kEndSlack = 0.01;
// A stop ramps down over this many output frames (about 5 ms) instead of cutting mid-wave.
constexpr int kFadeFrames = 256;
// A finished voice is dropped after this long even if the renderer never came for its tail.
constexpr Ticks kDeadVoiceTicks = kTicksPerSecond / 4;
// The device cursor is pulled back to the logical position when they drift further apart.
constexpr double kMaxDriftSeconds = 0.25;

}  // namespace

AudioMixer::AudioMixer() {
    limiter.SetFormat(frequency, channels);
}

void AudioMixer::SetOutputFormat(int outFrequency, int outChannels) {
    std::lock_guard guard(lock);
    // At least 1, because RenderVoice divides by the frequency and strides through the output by
    // the channel count.
    frequency = std::max(1, outFrequency);
    channels = std::max(1, outChannels);
    limiter.SetFormat(frequency, channels);
}

int AudioMixer::OutputFrequency() const {
    std::lock_guard guard(lock);
    return frequency;
}

int AudioMixer::OutputChannels() const {
    std::lock_guard guard(lock);
    return channels;
}

void AudioMixer::SetRendererAttached(bool attached) {
    std::lock_guard guard(lock);
    rendererAttached = attached;
}

VoiceId AudioMixer::Play(const AudioClipPtr& clip, const VoiceSettings& settings, double startSeconds) {
    if (!clip || clip->samples() == 0) return 0;
    std::lock_guard guard(lock);
    Voice v;
    v.id = nextId++;
    // When the counter wraps it skips 0, which callers read as "no voice".
    if (nextId == 0) nextId = 1;
    v.clip = clip;
    v.settings = settings;
    // Seconds become clip frames: 0.5 s into a 44100 Hz clip is frame 22050. A start beyond the
    // clip is held at its length.
    v.position = std::clamp(startSeconds * clip->frequency(), 0.0, static_cast<double>(clip->samples()));
    v.renderPosition = v.position;
    voices.push_back(std::move(v));
    return voices.back().id;
}

// The caller must hold the lock, and the pointer is good only until the voice list next changes,
// since the vector may move its elements.
AudioMixer::Voice* AudioMixer::Find(VoiceId id) {
    if (id == 0) return nullptr;
    for (Voice& v : voices) {
        if (v.id == id) return &v;
    }
    return nullptr;
}

const AudioMixer::Voice* AudioMixer::Find(VoiceId id) const {
    return const_cast<AudioMixer*>(this)->Find(id);
}

void AudioMixer::Configure(VoiceId id, const VoiceSettings& settings) {
    std::lock_guard guard(lock);
    // A voice that is no longer live keeps its last settings, so its tail is not altered by a late
    // update.
    if (Voice* v = Find(id); v && v->live) v->settings = settings;
}

void AudioMixer::Stop(VoiceId id) {
    std::lock_guard guard(lock);
    if (Voice* v = Find(id); v && v->live) {
        // To callers the voice ends here, but it stays in the list so that the next rendered block
        // can ramp it to silence.
        v->live = false;
        v->fadeOut = true;
    }
}

bool AudioMixer::IsPlaying(VoiceId id) const {
    std::lock_guard guard(lock);
    const Voice* v = Find(id);
    // Only the voice's own pause counts: under SetAllPaused a live voice still reports that it is
    // playing.
    return v && v->live && !v->settings.paused;
}

double AudioMixer::Position(VoiceId id) const {
    std::lock_guard guard(lock);
    const Voice* v = Find(id);
    if (!v || !v->live) return 0.0;
    return v->position / v->clip->frequency();
}

void AudioMixer::Seek(VoiceId id, double seconds) {
    std::lock_guard guard(lock);
    Voice* v = Find(id);
    if (!v || !v->live) return;
    const double frames = v->clip->samples();
    double target = seconds * v->clip->frequency();
    // A loop wraps, so 5 s into a 2 s clip lands at 1 s; otherwise the target stops at the clip's
    // end. Negative times become 0 either way.
    target = v->settings.loop ? std::fmod(std::max(0.0, target), frames) : std::clamp(target, 0.0, frames);
    v->position = target;
    // Both cursors jump together; otherwise a short seek would stay under the drift limit and
    // never be heard.
    v->renderPosition = target;
}

void AudioMixer::Advance(Ticks realDelta) {
    std::lock_guard guard(lock);
    realDelta = std::max<Ticks>(0, realDelta);
    for (Voice& v : voices) {
        if (!v.live) {
            v.deadFor += realDelta;
            continue;
        }
        if (v.settings.paused || allPaused) continue;
        const double frames = v.clip->samples();
        // Clip frames per real second: a 48000 Hz clip at pitch 2 moves 96000, or 1600 in a
        // sixtieth of a second.
        const double rate = static_cast<double>(v.clip->frequency()) * std::max(0.0f, v.settings.pitch);
        v.position += static_cast<double>(realDelta) * rate / static_cast<double>(kTicksPerSecond);
        if (v.position >= frames - kEndSlack) {
            if (v.settings.loop) {
                // The overshoot is kept, so in a 1000-frame clip 1030 becomes 30. A position of
                // 999.995 passes through fmod unchanged, and the next line takes it to 0.
                v.position = std::fmod(v.position, frames);
                if (v.position >= frames - kEndSlack) v.position = 0.0;
            } else {
                v.position = frames;
                v.live = false;  // the renderer plays out whatever it has not reached yet
            }
        }
        if (v.live && rendererAttached) {
            double drift = std::fabs(v.renderPosition - v.position);
            // Around a loop the shorter way counts: cursors at 990 and 10 in a 1000-frame clip are
            // 20 apart, not 980.
            if (v.settings.loop) drift = std::min(drift, frames - drift);
            if (drift > kMaxDriftSeconds * v.clip->frequency()) v.renderPosition = v.position;
        }
    }
    // Erasing waits until the loop above is done, as it shifts the vector. Without a renderer a
    // dead voice goes at once; with one it waits for renderDone or the time limit.
    std::erase_if(voices, [&](const Voice& v) {
        return !v.live && (v.renderDone || !rendererAttached || v.deadFor > kDeadVoiceTicks);
    });
}

void AudioMixer::TargetGains(const Voice& v, float gains[2]) const {
    if (v.settings.paused || allPaused || v.fadeOut) {
        gains[0] = gains[1] = 0.0f;
        return;
    }
    const float g =
        std::max(0.0f, v.settings.volume) * groupVolume[static_cast<size_t>(v.settings.group)] * masterVolume;
    // A pan of 0.5 gives the left side half the gain and leaves the right at full; neither side is
    // ever boosted.
    const float pan = std::clamp(v.settings.pan, -1.0f, 1.0f);
    // Balance rather than constant power: a centred voice plays at its full volume on both sides.
    gains[0] = g * std::min(1.0f, 1.0f - pan);
    gains[1] = g * std::min(1.0f, 1.0f + pan);
}

// Adds one voice to a block that Render has already zeroed, with the lock held. It changes the
// voice's cursor, gains and renderDone, but never its logical position.
void AudioMixer::RenderVoice(Voice& v, float* out, int frames) {
    const AudioClip& clip = *v.clip;
    const int clipFrames = clip.samples();
    // A voice that is no longer live stops wrapping, so its tail can run out at the clip's end.
    const bool loop = v.settings.loop && v.live;
    // A held voice leaves before its cursor moves and resumes from the same frame. One being
    // stopped goes on even if paused, so that it can reach renderDone.
    const bool paused = (v.settings.paused || allPaused) && !v.fadeOut;
    if (paused || clip.silent()) return;

    float target[2];
    TargetGains(v, target);
    // The first block starts at its target gain, since ramping up from 0 would soften the clip's
    // attack.
    if (!v.gainPrimed) {
        v.renderGain[0] = target[0];
        v.renderGain[1] = target[1];
        v.gainPrimed = true;
    }
    // Gain changes ramp over the block so volume moves never click.
    const int rampFrames = v.fadeOut ? std::min(frames, kFadeFrames) : frames;
    const float stepL = (target[0] - v.renderGain[0]) / static_cast<float>(rampFrames);
    const float stepR = (target[1] - v.renderGain[1]) / static_cast<float>(rampFrames);

    // Clip frames per output frame: a 24000 Hz clip on a 48000 Hz output at pitch 1 steps by 0.5.
    const double step = static_cast<double>(clip.frequency()) / frequency *
                        static_cast<double>(std::max(0.0f, v.settings.pitch));
    const int clipChannels = clip.channels();
    const int rightChannel = clipChannels > 1 ? 1 : 0;
    // Taps outside the clip: in a 1000-frame loop frame -1 reads frame 999, while without looping
    // it reads as silence.
    auto fetch = [&](int frame, int channel) -> float {
        if (loop) {
            frame %= clipFrames;
            if (frame < 0) frame += clipFrames;
        } else if (frame < 0 || frame >= clipFrames) {
            return 0.0f;
        }
        return clip.Sample(frame, channel);
    };
    const std::int16_t* data = clip.pcm().data();
    auto interpolate = [&](int base, float t, int channel) {
        // 4-point Hermite: smooth enough that pitch changes do not buzz, cheap enough for many voices.
        float y0, y1, y2, y3;
        if (base >= 1 && base + 2 < clipFrames) {
            // Inside the clip (nearly always): read the taps straight, no wrapping.
            const std::int16_t* p =
                data + static_cast<size_t>(base - 1) * static_cast<size_t>(clipChannels) + channel;
            y0 = AudioClip::ToFloat(p[0]);
            y1 = AudioClip::ToFloat(p[clipChannels]);
            y2 = AudioClip::ToFloat(p[2 * clipChannels]);
            y3 = AudioClip::ToFloat(p[3 * clipChannels]);
        } else {
            y0 = fetch(base - 1, channel);
            y1 = fetch(base, channel);
            y2 = fetch(base + 1, channel);
            y3 = fetch(base + 2, channel);
        }
        // The cubic gives y1 at t = 0 and y2 at t = 1, so neighbouring segments join without a
        // jump.
        const float c1 = 0.5f * (y2 - y0);
        const float c2 = y0 - 2.5f * y1 + 2.0f * y2 - 0.5f * y3;
        const float c3 = 0.5f * (y3 - y0) + 1.5f * (y1 - y2);
        return ((c3 * t + c2) * t + c1) * t + y1;
    };

    double pos = v.renderPosition;
    for (int i = 0; i < frames; ++i) {
        if (!loop && pos >= clipFrames) {
            // Reached the end before the logical clock: silence until it catches up.
            if (!v.live) v.renderDone = true;
            break;
        }
        if (i < rampFrames) {
            v.renderGain[0] += stepL;
            v.renderGain[1] += stepR;
        }
        // The position is never negative, so the cast rounds down: 10.25 gives base 10 and t 0.25.
        const int base = static_cast<int>(pos);
        const float t = static_cast<float>(pos - base);
        const float left = interpolate(base, t, 0);
        const float right = rightChannel == 0 ? left : interpolate(base, t, rightChannel);
        // Mono output takes the average of both sides. With more than two channels only the first
        // two are written and the rest stay silent.
        if (channels == 1) {
            out[i] += 0.5f * (left * v.renderGain[0] + right * v.renderGain[1]);
        } else {
            out[static_cast<size_t>(i) * static_cast<size_t>(channels)] += left * v.renderGain[0];
            out[static_cast<size_t>(i) * static_cast<size_t>(channels) + 1] += right * v.renderGain[1];
        }
        pos += step;
        // fmod rather than one subtraction, because a high pitch on a very short clip can step
        // past its whole length.
        if (loop && pos >= clipFrames) pos = std::fmod(pos, clipFrames);
    }
    v.renderPosition = pos;
    // The ramp fits inside this block, so a stopped voice needs no further one.
    if (v.fadeOut) v.renderDone = true;
}

void AudioMixer::Render(float* out, int frames) {
    std::lock_guard guard(lock);
    std::fill(out, out + static_cast<size_t>(frames) * static_cast<size_t>(channels), 0.0f);
    for (Voice& v : voices) {
        if (!v.renderDone) RenderVoice(v, out, frames);
    }
    limiter.Process(out, frames);
    renderedFrames += static_cast<std::uint64_t>(std::max(0, frames));
}

std::uint64_t AudioMixer::RenderedFrames() const {
    std::lock_guard guard(lock);
    return renderedFrames;
}

void AudioMixer::SetGroupVolume(AudioGroup group, float volume) {
    std::lock_guard guard(lock);
    groupVolume[static_cast<size_t>(group)] = std::clamp(volume, 0.0f, 1.0f);
}

float AudioMixer::GroupVolume(AudioGroup group) const {
    std::lock_guard guard(lock);
    return groupVolume[static_cast<size_t>(group)];
}

void AudioMixer::SetMasterVolume(float volume) {
    std::lock_guard guard(lock);
    masterVolume = std::clamp(volume, 0.0f, 1.0f);
}

float AudioMixer::MasterVolume() const {
    std::lock_guard guard(lock);
    return masterVolume;
}

void AudioMixer::SetAllPaused(bool paused) {
    std::lock_guard guard(lock);
    allPaused = paused;
}

bool AudioMixer::AllPaused() const {
    std::lock_guard guard(lock);
    return allPaused;
}

// Counts paused voices too, but not those only fading out or playing their tail.
int AudioMixer::ActiveVoiceCount() const {
    std::lock_guard guard(lock);
    return static_cast<int>(
        std::count_if(voices.begin(), voices.end(), [](const Voice& v) { return v.live; }));
}

std::vector<std::string> AudioMixer::PlayingClipNames() const {
    std::lock_guard guard(lock);
    std::vector<std::string> names;
    for (const Voice& v : voices) {
        if (v.live && v.clip) names.push_back(v.clip->name());
    }
    return names;
}

}  // namespace engine
