#pragma once

#include "platform/audio/Audio.h"
#include "platform/audio/SoundDevice.h"

#include <optional>
#include <vector>

/// What is playing and how loud, with or without a device to hear it on. It stands behind `Audio`
/// and `AudioSource`, which the games use.
class Mixer {
public:
    /// One playing of a clip.
    struct Voice {
        std::string location;
        float volume = 1;
        bool loop = false;
        /// Music that outlasts its scene, or a sound that an AudioSource looks after.
        bool persist = false;
        bool followsSoundVolume = true;
        Audio::Id id = Audio::NONE;
        int channel = SoundDevice::NO_CHANNEL;
    };

    static Mixer& Instance();

    /// The location of the clip that an address names, whichever sound extension it carries.
    static std::string Locate(std::string_view address);

    void Open();
    void Close();

    /// Takes an address, which it locates only when there is a device to decode for.
    void PrepareSound(std::string_view address);
    Audio::Id PlaySound(Voice voice);
    Audio::Id PlayMusic(Voice voice);
    void Stop(Audio::Id id);
    void StopMusic();
    void EndScene();

    bool IsPlaying(Audio::Id id) const;
    bool IsPlaying(const std::string& location) const;
    std::string CurrentMusic() const;

    void SetVolume(Audio::Id id, float volume);
    void SetSoundVolume(float volume);
    void SetMusicVolume(float volume);
    float SoundVolume() const { return soundVolume_; }
    float MusicVolume() const { return musicVolume_; }

private:
    bool IsAudible(const Voice& sound) const { return sound.channel != SoundDevice::NO_CHANNEL; }
    bool IsRunning(const Voice& sound) const;
    float Loudness(const Voice& sound) const;
    void ApplyVolumes();
    template <class Predicate>
    void StopSounds(Predicate shouldStop);

    std::unique_ptr<SoundDevice> device_;
    std::vector<Voice> sounds_;
    std::optional<Voice> music_;
    float soundVolume_ = 1;
    float musicVolume_ = 1;
    Audio::Id lastId_ = 0;
};
