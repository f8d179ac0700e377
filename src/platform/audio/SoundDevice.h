#pragma once

#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;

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
    using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

    SoundDevice();
    Mix_Chunk* Load(const std::string& location);

    /// By file and not by location: an update that changes a clip gives it another file.
    std::map<std::string, Chunk> chunks_;
    std::unique_ptr<Track> track_;
};
