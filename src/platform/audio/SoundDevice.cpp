/*
 * Drives SDL_mixer for the Mixer. Effects come decoded from DecodedSounds and play on numbered
 * channels, while music is streamed from its file, one track at a time. Samples and tracks must
 * stay alive while SDL_mixer plays them, so playback is halted before either is freed.
 */
#include "platform/audio/SoundDevice.h"

#include "platform/base/Disposal.h"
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
/// A scene's effects fit, and all of them together would take about 8 MB.
constexpr std::size_t EFFECT_BUDGET_BYTES = std::size_t{3} << 20;

int MixerVolume(float volume) {
    // Maps 0 to 1 onto SDL_mixer's range of 0 to 128, so 0.5 becomes 64.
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
        // Undoes the successful start of the subsystem when the mixer could not be opened.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Log::Info("[Audio] No sound device, playing silently: {}", SDL_GetError());
    return nullptr;
}

SoundDevice::SoundDevice() : effects_(std::make_unique<DecodedSounds>(EFFECT_BUDGET_BYTES)) {
    Mix_AllocateChannels(CHANNEL_COUNT);
}

SoundDevice::~SoundDevice() {
    // Music and channels are halted first, as they read from the memory released next.
    StopMusic();
    Mix_HaltChannel(ANY_CHANNEL);
    effects_.reset();
    // Clips dropped to make room are freed on a thread of their own, which takes the device's
    // lock: all of them before the device goes.
    Disposal::Settle();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::Prepare(const std::string& location) {
    effects_->Prepare(location);
}

int SoundDevice::Play(const std::string& location, float volume, bool loop) {
    Mix_Chunk* chunk = effects_->Get(location);
    // Gives -1 when every channel is busy, which is the value of NO_CHANNEL; a playing effect is
    // never cut off for a new one.
    const int channel = Mix_GroupAvailable(ANY_CHANNEL);
    if (!chunk || channel == NO_CHANNEL) {
        return NO_CHANNEL;
    }
    // Set first, or a muted sound would be heard for an instant.
    SetVolume(channel, volume);
    // Counts the repeats after the first play, so 0 plays once. The music call below counts plays,
    // so there it is 1.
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
    // A failed load leaves a null track, and the test stops before the fade-in is tried. Either
    // failure is logged, and IsMusicPlaying then gives false.
    if (!track_->music ||
        Mix_FadeInMusic(track_->music.get(), loop ? FOR_EVER : 1, MUSIC_FADE_IN_MS) != 0) {
        ReportUndecodable(location);
    }
}

void SoundDevice::StopMusic() {
    // The track is freed only after the music has been halted.
    Mix_HaltMusic();
    track_.reset();
}

void SoundDevice::SetMusicVolume(float volume) {
    Mix_VolumeMusic(MixerVolume(volume));
}

bool SoundDevice::IsMusicPlaying() const {
    return Mix_PlayingMusic() != 0;
}
