#pragma once

#include "platform/audio/DecodedSounds.h"

#include <memory>
#include <string>

/// The open sound device: numbered channels for effects held in memory, and one streamed track.
/// Clips are named by location; one that cannot be decoded is logged and plays nothing.
class SoundDevice {
public:
    static constexpr int NO_CHANNEL = -1;

    /// None when the machine has no working sound device.
    static std::unique_ptr<SoundDevice> Open();

    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    /// Decodes the clip on a worker, so that its first play need not.
    void Prepare(const std::string& location);
    /// Gives the channel, or NO_CHANNEL when all are busy.
    int Play(const std::string& location, float volume, bool loop);
    void Stop(int channel);
    void SetVolume(int channel, float volume);
    bool IsPlaying(int channel) const;

    void PlayMusic(const std::string& location, bool loop);
    void StopMusic();
    void SetMusicVolume(float volume);
    bool IsMusicPlaying() const;

private:
    struct Track;

    SoundDevice();

    std::unique_ptr<DecodedSounds> effects_;
    std::unique_ptr<Track> track_;
};
