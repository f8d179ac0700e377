#pragma once

#include "platform/audio/Audio.h"
#include "platform/engine/Singleton.h"

/// The towers' clips and how they are played. In a scene, it applies the saved volumes.
class SoundManager : public Singleton<SoundManager> {
public:
    static constexpr const char* startBgMusic = "res/Audios/startBgMusic";
    static constexpr const char* endBgMusic = "res/Audios/endBgMusic";
    static constexpr const char* door = "res/Audios/door";
    static constexpr const char* fight = "res/Audios/fight";
    static constexpr const char* fly = "res/Audios/fly";
    static constexpr const char* item = "res/Audios/item";
    static constexpr const char* shop = "res/Audios/shop";
    static constexpr const char* talk = "res/Audios/talk";
    static constexpr const char* win = "res/Audios/win";
    static constexpr const char* winAward = "res/Audios/winAward";

    static Audio::Id PlaySound(std::string_view clip, float volume = 1, bool loop = false);
    /// Music that is already playing goes on undisturbed.
    static Audio::Id PlayBgMusic(std::string_view clip, float volume = 1, bool loop = true,
                                 bool persist = false);
    static void SetGlobalMusicVolume(float volume);
    static void SetGlobalSoundsVolume(float volume);

protected:
    void Start() override;
};
