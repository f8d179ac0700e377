/*
 * Looks up the game in GlobalData on each call, so the answer follows it.
 */
#include "services/TowerHooks.h"

#include "services/GlobalData.h"

const TowerHooks::Game& TowerHooks::Running() {
    const bool is50 = GlobalData::Instance().game == GameNameEnum::Runekeep50;
    return is50 ? Instance().tower50 : Instance().tower24;
}
