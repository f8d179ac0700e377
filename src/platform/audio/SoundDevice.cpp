#include "platform/audio/SoundDevice.h"

#include "platform/base/Log.h"
#include "platform/package/Assets.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cmath>

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int CHANNEL_COUNT = 32;
constexpr int ANY_CHANNEL = -1;
constexpr int FOR_EVER = -1;
constexpr int MUSIC_FADE_IN_MS = 250;

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

void ReportUndecodable(const std::string& location) {
    Log::Error("[Audio] Cannot play {}: {}", location, Mix_GetError());
}

} // namespace

struct SoundDevice::Track {
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music;
};

std::unique_ptr<SoundDevice> SoundDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, STEREO, BUFFER_SAMPLES) == 0) {
            return std::unique_ptr<SoundDevice>(new SoundDevice);
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Log::Info("[Audio] No sound device, playing silently: {}", SDL_GetError());
    return nullptr;
}

SoundDevice::SoundDevice() {
    Mix_AllocateChannels(CHANNEL_COUNT);
}

SoundDevice::~SoundDevice() {
    StopMusic();
    Mix_HaltChannel(ANY_CHANNEL);
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SoundDevice::Load(const std::string& location) {
    const std::string path = Assets::FilePath(location);
    const auto [entry, isNew] = chunks_.try_emplace(path, nullptr, Mix_FreeChunk);
    if (isNew) {
        entry->second.reset(Mix_LoadWAV(path.c_str()));
        if (!entry->second) {
            ReportUndecodable(location);
        }
    }
    return entry->second.get();
}

int SoundDevice::Play(const std::string& location, float volume, bool loop) {
    Mix_Chunk* chunk = Load(location);
    const int channel = Mix_GroupAvailable(ANY_CHANNEL);
    if (!chunk || channel == NO_CHANNEL) {
        return NO_CHANNEL;
    }
    // Set first, or a muted sound would be heard for an instant.
    SetVolume(channel, volume);
    return Mix_PlayChannel(channel, chunk, loop ? FOR_EVER : 0);
}

void SoundDevice::Stop(int channel) {
    Mix_HaltChannel(channel);
}

void SoundDevice::SetVolume(int channel, float volume) {
    Mix_Volume(channel, MixerVolume(volume));
}

bool SoundDevice::IsPlaying(int channel) const {
    return Mix_Playing(channel) != 0;
}

void SoundDevice::PlayMusic(const std::string& location, bool loop) {
    StopMusic();
    const std::string path = Assets::FilePath(location);
    track_ = std::make_unique<Track>(Track{{Mix_LoadMUS(path.c_str()), Mix_FreeMusic}});
    if (!track_->music ||
        Mix_FadeInMusic(track_->music.get(), loop ? FOR_EVER : 1, MUSIC_FADE_IN_MS) != 0) {
        ReportUndecodable(location);
    }
}

void SoundDevice::StopMusic() {
    Mix_HaltMusic();
    track_.reset();
}

void SoundDevice::SetMusicVolume(float volume) {
    Mix_VolumeMusic(MixerVolume(volume));
}

bool SoundDevice::IsMusicPlaying() const {
    return Mix_PlayingMusic() != 0;
}
