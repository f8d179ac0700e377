#pragma once

#include "tower/SoundManager.h"

/// The clips that the 50-floor game plays beside the shared ones. Its story names the music of the
/// bosses itself.
class Ashgrove_SoundManager : public SoundManager {
public:
    static constexpr const char* bgMusic = "res/Audios/Tower50/bgMusic";
    static constexpr const char* BGM_1_10 = "res/Audios/Tower50/BGM_1_10";
    static constexpr const char* BGM_11_20 = "res/Audios/Tower50/BGM_11_20";
    static constexpr const char* BGM_21_30 = "res/Audios/Tower50/BGM_21_30";
    static constexpr const char* BGM_31_40 = "res/Audios/Tower50/BGM_31_40";
    static constexpr const char* BGM_41_49 = "res/Audios/Tower50/BGM_41_49";
    static constexpr const char* BGM_50 = "res/Audios/Tower50/BGM_50";
    static constexpr const char* endBgMusic = "res/Audios/Tower50/endBgMusic";
    static constexpr const char* attack = "res/Audios/attack";
    /// Cast in the story of the autumn floors.
    static constexpr const char* magic = "res/Audios/magic";

    static const char* MusicOf(int floorNum);

protected:
    /// Prepares its own effects beside the shared ones, so that the first blow or spell is not
    /// decoded as it is played.
    void Start() override;
};
