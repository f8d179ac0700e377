/*
 * Gives the hero the prologue's attack and defence until a save replaces them.
 */
#include "tower50/Ashgrove_PlayerManager.h"

#include "tower50/rules/Ashgrove_Growth.h"
#include "tower50/save/Ashgrove_SaveLoad.h"

Ashgrove_PlayerManager::Ashgrove_PlayerManager() {
    ATK = Ashgrove_Growth::PROLOGUE.ATK;
    DEF = Ashgrove_Growth::PROLOGUE.DEF;
}

void Ashgrove_PlayerManager::Init() {
    // Without saved attributes, his present ones are set again.
    SetStats(Ashgrove_SaveLoad::Instance()->LoadPlayerAttr().value_or(HeroStats(*this)));
}
