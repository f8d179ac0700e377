/*
 * Passes sounds, music and volumes on to Audio, and at the start applies the saved volumes and
 * prepares the effects.
 */
#include "tower/SoundManager.h"

#include "tower/save/SaveSlots.h"

Audio::Id SoundManager::PlaySound(std::string_view clip, float volume, bool loop) {
    return Audio::PlaySound(clip, volume, loop);
}

Audio::Id SoundManager::PlayBgMusic(std::string_view clip, float volume, bool loop, bool persist) {
    // NONE tells the caller that nothing new was started.
    return Audio::IsPlaying(clip) ? Audio::NONE : Audio::PlayMusic(clip, volume, loop, persist);
}

void SoundManager::SetGlobalMusicVolume(float volume) {
    Audio::SetMusicVolume(volume);
}

void SoundManager::SetGlobalSoundsVolume(float volume) {
    Audio::SetSoundVolume(volume);
}

void SoundManager::Start() {
    const SaveSettingInfo settings = SaveSlots::LoadSetting();
    SetGlobalMusicVolume(settings.musicVolume);
    SetGlobalSoundsVolume(settings.soundVolume);
    // The two music clips are not among the effects prepared here.
    for (const char* effect : {door, fight, fly, item, shop, talk, win, winAward}) {
        Audio::PrepareSound(effect);
    }
}
