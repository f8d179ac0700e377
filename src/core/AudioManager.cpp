/*
 * Plays music, single effects and looping effects, and applies two saved switches to the mixer as
 * volumes of 1 or 0. Init remembers the volumes that it finds and ClearData puts them back.
 * Looping effects have sources of their own, whose volume follows the sound switch. The switches
 * are held by Saved() and not by this class.
 */
#include "core/AudioManager.h"

#include "core/RcrsSetting.h"
#include "core/save/SaveManager.h"

#include <algorithm>

namespace Deepward {
namespace {

constexpr float MAX_VOLUMN = 1;

float VolumeOf(bool playing) {
    return playing ? MAX_VOLUMN : 0;
}

std::string TrackOf(Bgm bgm) {
    using namespace RcrsSetting;
    switch (bgm) {
    case Bgm::City:
        return AudioPath(BGM_CITY);
    case Bgm::World:
        return AudioPath(BGM_WORLD);
    case Bgm::Battle:
        return AudioPath(BGM_BATTLE);
    case Bgm::Velk:
        return TutorialAudioPath(BGM_VELK);
    case Bgm::BossUI:
        return AudioPath(BGM_BOSS_UI);
    case Bgm::BossBattle:
        return AudioPath(BGM_BOSS_BATTLE);
    }
    return AUDIO_PROFIX;
}

} // namespace

void AudioManager::Init() {
    // Has to come before the volumes are read: on a second Init it first puts the outside volumes
    // back, so the game's own are not remembered in their place.
    ClearData();
    outsideVolumes_ = {Audio::MusicVolume(), Audio::SoundVolume()};
    // Forced, because the switch is set to the value it already has and the call would otherwise
    // return before it reached the mixer.
    SetSoundPlaying(SoundPlaying(), true);
    SetMusicPlaying(MusicPlaying(), true);
    SwitchBgm(Bgm::Battle);
}

void AudioManager::Dispose() {
    ClearData();
}

void AudioManager::ClearData() {
    loopSounds.clear();
    if (outsideVolumes_) {
        Audio::SetMusicVolume(outsideVolumes_->music);
        Audio::SetSoundVolume(outsideVolumes_->sound);
        // With the volumes forgotten, a second ClearData leaves the mixer alone.
        outsideVolumes_.reset();
    }
}

void AudioManager::SwitchBgm(Bgm bgm) {
    Audio::PlayMusic(GetNAudioClip(TrackOf(bgm)));
}

bool AudioManager::SoundPlaying() const {
    return Saved().soundPlaying;
}

bool AudioManager::MusicPlaying() const {
    return Saved().musicPlaying;
}

void AudioManager::SetSoundPlaying(bool playing, bool force) {
    if (playing == SoundPlaying() && !force) {
        return;
    }
    Saved().soundPlaying = playing;
    Audio::SetSoundVolume(VolumeOf(playing));
    // A loop that is switched off is silenced and not stopped, so it can be heard again without a
    // new PlayLoopSound.
    for (auto& [path, source] : loopSounds) {
        source.SetVolume(VolumeOf(playing));
    }
}

void AudioManager::SetMusicPlaying(bool playing, bool force) {
    if (playing == MusicPlaying() && !force) {
        return;
    }
    Saved().musicPlaying = playing;
    Audio::SetMusicVolume(VolumeOf(playing));
}

void AudioManager::SetVolumn(float volume) {
    // Values above 1 are cut, so 1.5 becomes 1. The volume is not stored: the next switch that
    // takes effect sets 1 or 0 again.
    volume = std::min(volume, MAX_VOLUMN);
    if (MusicPlaying()) {
        Audio::SetMusicVolume(volume);
    }
    if (SoundPlaying()) {
        Audio::SetSoundVolume(volume);
    }
}

std::string AudioManager::GetNAudioClip(const std::string& audioPath) const {
    return "main/" + audioPath;
}

void AudioManager::PrepareSound(const std::string& audioPath) const {
    Audio::PrepareSound(GetNAudioClip(audioPath));
}

void AudioManager::PlayOnceShotSound(const std::string& audioPath) {
    Audio::PlaySound(GetNAudioClip(audioPath));
}

void AudioManager::PlayLoopSound(const std::string& audioPath) {
    // The first call for a path creates its source and later calls find the same one, so a path
    // never has two loops at once.
    AudioSource& source =
        loopSounds.try_emplace(audioPath, GetNAudioClip(audioPath), true).first->second;
    // Set at every play, since a new source has not yet been given the volume of the switch.
    source.SetVolume(VolumeOf(SoundPlaying()));
    source.Play();
}

void AudioManager::StopLoopSound(const std::string& audioPath) {
    if (const auto loop = loopSounds.find(audioPath); loop != loopSounds.end()) {
        // The source stays in the map for the next PlayLoopSound. A path that was never played is
        // ignored.
        loop->second.Stop();
    }
}

} // namespace Deepward
