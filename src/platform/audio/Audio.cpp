/*
 * Passes every call on to the one Mixer, which holds all the state. Addresses become locations
 * here, except in PrepareSound, where the Mixer does it only if there is a device.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/Mixer.h"
#include "platform/package/Assets.h"

namespace Audio {

void Open() {
    Mixer::Instance().Open();
}

void Close() {
    Mixer::Instance().Close();
}

Id PlaySound(std::string_view address, float volume, bool loop) {
    // persist keeps its default of false, so a looping sound started here ends with its scene.
    return Mixer::Instance().PlaySound({Mixer::Locate(address), volume, loop});
}

void PrepareSound(std::string_view address) {
    Mixer::Instance().PrepareSound(address);
}

Id PlayMusic(std::string_view address, float volume, bool loop, bool persist) {
    // The values fill Voice by position, so they depend on the order of its first four fields.
    return Mixer::Instance().PlayMusic({Mixer::Locate(address), volume, loop, persist});
}

void Stop(Id id) {
    Mixer::Instance().Stop(id);
}

void StopMusic() {
    Mixer::Instance().StopMusic();
}

void EndScene() {
    Mixer::Instance().EndScene();
}

bool IsPlaying(std::string_view address) {
    return Mixer::Instance().IsPlaying(Mixer::Locate(address));
}

std::string CurrentMusic() {
    return Mixer::Instance().CurrentMusic();
}

void SetMusicVolume(float volume) {
    Mixer::Instance().SetMusicVolume(volume);
}

void SetSoundVolume(float volume) {
    Mixer::Instance().SetSoundVolume(volume);
}

float MusicVolume() {
    return Mixer::Instance().MusicVolume();
}

float SoundVolume() {
    return Mixer::Instance().SoundVolume();
}

} // namespace Audio
