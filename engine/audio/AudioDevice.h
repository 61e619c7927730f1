#pragma once

#include <cstdint>
#include <string>

namespace engine {

class AudioMixer;

// The sound card, through SDL. Opening never fails hard: with no usable card it falls back to
// SDL's silent driver, and with not even that it stays closed and the mixer keeps its clock.
class AudioDevice {
public:
    explicit AudioDevice(AudioMixer& mixer);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Returns true when some device (maybe the silent one) is running.
    bool Open();
    void Close();
    bool IsOpen() const { return deviceId != 0; }
    // True when the real card could not be had and output goes nowhere.
    bool IsSilentDriver() const { return silentDriver; }
    const std::string& DriverName() const { return driverName; }
    // Stops or restarts the callback (the app went to the background and back).
    void SetPaused(bool paused);

private:
    bool TryOpen(const char* driver);
    static void Callback(void* user, std::uint8_t* stream, int bytes);

    AudioMixer& mixer;
    std::uint32_t deviceId = 0;
    bool initialised = false;
    bool silentDriver = false;
    std::string driverName;
};

}  // namespace engine
