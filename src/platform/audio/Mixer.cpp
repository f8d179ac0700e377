/*
 * Keeps a list of sounds and at most one music track, and passes them on to the device when one is
 * open. Ids for both come from one counter, so Stop accepts either kind. Volumes are stored here
 * and combined only on their way to the device, which lets a change reach what is already playing.
 */
#include "platform/audio/Mixer.h"

#include "platform/base/Log.h"
#include "platform/package/Assets.h"

#include <algorithm>

namespace {

/// Also turns a NaN from a damaged settings file into silence.
float Clamped(float volume) {
    return volume > 0 ? std::min(volume, 1.0F) : 0;
}

} // namespace

Mixer& Mixer::Instance() {
    // Never destroyed: sources held by other statics still stop themselves at exit.
    static Mixer& mixer = *new Mixer;
    return mixer;
}

std::string Mixer::Locate(std::string_view address) {
    // Addresses may carry the extension of another format, while the clips are located as .ogg:
    // "hit.wav" is looked up as "hit".
    for (const std::string_view extension : {".mp3", ".wav"}) {
        if (address.ends_with(extension)) {
            address.remove_suffix(extension.size());
        }
    }
    std::string location = Assets::Locate(address);
    return location.ends_with(".ogg") ? location : location + ".ogg";
}

void Mixer::Open() {
    // The old device has to go before the new one opens, because its destructor shuts down the
    // audio that both would share. This also resets the volumes to 1, so they must be set after
    // Open.
    Close();
    device_ = SoundDevice::Open();
}

void Mixer::Close() {
    // Destroying the device silences its channels, so the voices can simply be dropped. lastId_
    // keeps counting, and an id from before never matches a later sound.
    device_.reset();
    sounds_.clear();
    music_.reset();
    soundVolume_ = musicVolume_ = 1;
}

template <class Predicate>
void Mixer::StopSounds(Predicate shouldStop) {
    std::erase_if(sounds_, [&](const Voice& sound) {
        const bool stops = shouldStop(sound);
        // Only a device hands out channels, so an audible voice implies that device_ is set.
        if (stops && IsAudible(sound)) {
            device_->Stop(sound.channel);
        }
        return stops;
    });
}

void Mixer::PrepareSound(std::string_view address) {
    if (device_ && !address.empty()) {
        device_->Prepare(Locate(address));
    }
}

Audio::Id Mixer::PlaySound(Voice voice) {
    if (!Assets::Exists(voice.location)) {
        Log::Info("[Audio] No clip {}", voice.location);
        return Audio::NONE;
    }
    voice.id = ++lastId_;
    if (device_) {
        voice.channel = device_->Play(voice.location, Loudness(voice), voice.loop);
    }
    // Drops finished voices, and any older one whose channel the new sound has taken over. If
    // voice 3 ended on channel 5 and voice 7 now plays there, voice 3 would otherwise seem to be
    // running, and stopping it would cut off voice 7.
    std::erase_if(sounds_, [&](const Voice& sound) {
        const bool lostChannel = IsAudible(sound) && sound.channel == voice.channel;
        return lostChannel || !IsRunning(sound);
    });
    return sounds_.emplace_back(std::move(voice)).id;
}

Audio::Id Mixer::PlayMusic(Voice voice) {
    // Comes before the check, so a missing clip leaves silence and not the former track.
    StopMusic();
    if (!Assets::Exists(voice.location)) {
        Log::Info("[Audio] No clip {}", voice.location);
        return Audio::NONE;
    }
    // Says which track each scene starts, and how loud, for runs that nobody hears.
    Log::Info("[Audio] Music {} at {:.2f} of full volume", voice.location,
              Clamped(voice.volume) * musicVolume_);
    voice.id = ++lastId_;
    music_ = std::move(voice);
    // Needs music_ to be set, and runs before the device starts the track so that it begins at the
    // right volume.
    ApplyVolumes();
    if (device_) {
        device_->PlayMusic(music_->location, music_->loop);
    }
    return music_->id;
}

void Mixer::Stop(Audio::Id id) {
    if (music_ && music_->id == id) {
        StopMusic();
    }
    StopSounds([id](const Voice& sound) { return sound.id == id; });
}

void Mixer::StopMusic() {
    music_.reset();
    if (device_) {
        device_->StopMusic();
    }
}

void Mixer::EndScene() {
    if (music_ && !music_->persist) {
        StopMusic();
    }
    // One-shots are left to play out, and sounds of an AudioSource persist.
    StopSounds([](const Voice& sound) { return sound.loop && !sound.persist; });
}

bool Mixer::IsPlaying(Audio::Id id) const {
    // Searches the sounds only; the id of the music gives false.
    return std::ranges::any_of(
        sounds_, [&](const Voice& sound) { return sound.id == id && IsRunning(sound); });
}

bool Mixer::IsPlaying(const std::string& location) const {
    return CurrentMusic() == location || std::ranges::any_of(sounds_, [&](const Voice& sound) {
               return sound.location == location && IsRunning(sound);
           });
}

std::string Mixer::CurrentMusic() const {
    // With a device, a track that has ended or failed to start no longer counts. Without one, the
    // music counts until it is stopped or replaced.
    return music_ && (!device_ || device_->IsMusicPlaying()) ? music_->location : "";
}

void Mixer::SetVolume(Audio::Id id, float volume) {
    if (const auto sound = std::ranges::find(sounds_, id, &Voice::id); sound != sounds_.end()) {
        sound->volume = volume;
        ApplyVolumes();
    }
}

void Mixer::SetSoundVolume(float volume) {
    soundVolume_ = Clamped(volume);
    ApplyVolumes();
}

void Mixer::SetMusicVolume(float volume) {
    musicVolume_ = Clamped(volume);
    ApplyVolumes();
}

bool Mixer::IsRunning(const Voice& sound) const {
    // A loop without a channel counts as running until it is stopped; a one-shot without a channel
    // is already over.
    return IsAudible(sound) ? device_->IsPlaying(sound.channel) : sound.loop;
}

float Mixer::Loudness(const Voice& sound) const {
    // A voice at 0.5 under a sound volume of 0.4 is played at 0.2, or at 0.5 if it does not follow
    // the sound volume.
    return Clamped(sound.volume) * (sound.followsSoundVolume ? soundVolume_ : 1);
}

void Mixer::ApplyVolumes() {
    if (device_ && music_) {
        device_->SetMusicVolume(Clamped(music_->volume) * musicVolume_);
    }
    for (const Voice& sound : sounds_) {
        if (IsAudible(sound)) {
            device_->SetVolume(sound.channel, Loudness(sound));
        }
    }
}
