/*
 * Holds the id of one playing in the Mixer, and marks it to outlast scenes and ignore the sound
 * volume. Play stops the earlier playing first, so a source is never heard twice at once.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/Mixer.h"

AudioSource::AudioSource(std::string address, bool loop)
    : address_(std::move(address)), loop_(loop) {}

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::Play() {
    Stop();
    id_ = Mixer::Instance().PlaySound({.location = Mixer::Locate(address_),
                                       .volume = volume_,
                                       .loop = loop_,
                                       .persist = true,
                                       .followsSoundVolume = false});
}

void AudioSource::Stop() {
    Mixer::Instance().Stop(id_);
    id_ = Audio::NONE;
}

bool AudioSource::IsPlaying() const {
    return Mixer::Instance().IsPlaying(id_);
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume;
    // When nothing plays, the id matches no sound and the volume waits for the next Play.
    Mixer::Instance().SetVolume(id_, volume);
}
