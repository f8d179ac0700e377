#pragma once

#include "core/I_Manager.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/SingletonTemplate.h"

#include <map>
#include <optional>
#include <string>

namespace Deepward {

/// The main game's music tracks.
enum class Bgm { City = 1, World = 2, Battle = 3, Velk = 4, BossUI = 5, BossBattle = 6 };

/// Plays the main game's music and effects and keeps the player's two switches. Paths are relative
/// to the main game's resources ("Audios/button"); a missing clip plays nothing.
class AudioManager : public SingletonTemplate<AudioManager>, public I_Manager {
public:
    void Init() override;
    void Dispose() override;
    /// Stops the looping effects and hands the mixer back at the volumes it had before Init.
    void ClearData();

    /// Plays the track from its start, also when it is already playing.
    void SwitchBgm(Bgm bgm);

    bool SoundPlaying() const;
    bool MusicPlaying() const;
    /// `force` applies the volume even though the switch does not change.
    void SetSoundPlaying(bool playing, bool force);
    void SetMusicPlaying(bool playing, bool force);
    /// A passing volume for the channels that are switched on; looping effects keep theirs.
    void SetVolumn(float volume);

    /// The clip's address, which a button takes as its click sound. Works before Init.
    std::string GetNAudioClip(const std::string& audioPath) const;
    /// Decodes an effect ahead, so that its first play does not wait for it.
    void PrepareSound(const std::string& audioPath) const;
    void PlayOnceShotSound(const std::string& audioPath);
    void PlayLoopSound(const std::string& audioPath);
    void StopLoopSound(const std::string& audioPath);

private:
    struct Volumes {
        float music;
        float sound;
    };

    std::map<std::string, AudioSource> loopSounds;
    std::optional<Volumes> outsideVolumes_;
};

} // namespace Deepward
