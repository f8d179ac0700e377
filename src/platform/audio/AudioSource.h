#pragma once

#include "platform/audio/Audio.h"

#include <string>

/// Plays one clip at a volume of its own, which the sound volume does not scale, and falls silent
/// when destroyed.
class AudioSource {
public:
    AudioSource(std::string address, bool loop);
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource();

    /// Starts from the beginning.
    void Play();
    void Stop();
    bool IsPlaying() const;

    void SetVolume(float volume);

private:
    std::string address_;
    bool loop_;
    float volume_ = 1;
    Audio::Id id_ = Audio::NONE;
};
