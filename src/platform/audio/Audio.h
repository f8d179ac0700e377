#pragma once

#include <string>
#include <string_view>

/// Sound effects and the one music track. A clip is named by its address, with any extension or
/// none; a missing clip plays nothing. Without a sound device all state is kept, silently.
namespace Audio {

/// Names one playing of a clip.
using Id = int;
constexpr Id NONE = -1;

void Open();

/// Stops everything and returns to full volumes.
void Close();

/// Plays at `volume` times the sound volume. A looping sound lasts until stopped or `EndScene`.
Id PlaySound(std::string_view address, float volume = 1, bool loop = false);

/// Decodes a sound ahead of its first play, on another thread; a window or scene names its
/// sounds as it is built. Without a sound device there is nothing to decode.
void PrepareSound(std::string_view address);

/// Replaces the music and starts from the beginning, also when that clip was already playing.
Id PlayMusic(std::string_view address, float volume = 1, bool loop = true, bool persist = false);

void Stop(Id id);
void StopMusic();

/// Stops what belongs to the scene being left: looping sounds, and music that does not persist.
void EndScene();

/// Whether that clip is playing, as music or as a sound. A silent one-shot is over at once.
bool IsPlaying(std::string_view address);

/// The location of the music's clip, or "" when there is no music.
std::string CurrentMusic();

/// Volumes run from 0 to 1 and apply at once.
void SetMusicVolume(float volume);
void SetSoundVolume(float volume);
float MusicVolume();
float SoundVolume();

} // namespace Audio
