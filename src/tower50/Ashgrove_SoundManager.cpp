/*
 * Prepares two effects at the start and picks a floor's music from a table of bands.
 */
#include "tower50/Ashgrove_SoundManager.h"

#include <utility>

void Ashgrove_SoundManager::Start() {
    SoundManager::Start();
    for (const char* effect : {attack, magic}) {
        Audio::PrepareSound(effect);
    }
}

const char* Ashgrove_SoundManager::MusicOf(int floorNum) {
    constexpr std::pair<int, const char*> BANDS[] = {{10, BGM_1_10},  {20, BGM_11_20},
                                                     {30, BGM_21_30}, {40, BGM_31_40},
                                                     {49, BGM_41_49}, {50, BGM_50}};
    // The bands must ascend, since the first match wins: floor 10 gets BGM_1_10 and 11 gets
    // BGM_11_20. Floors below 1 fall into the first band too; only those above 50 reach bgMusic.
    for (const auto& [highestFloor, clip] : BANDS) {
        if (floorNum <= highestFloor) {
            return clip;
        }
    }
    return bgMusic;
}
