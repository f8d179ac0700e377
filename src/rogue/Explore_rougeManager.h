#pragma once

#include "core/I_Manager.h"
#include "core/save/SaveManager.h"
#include "platform/base/SingletonTemplate.h"

namespace Deepward {

/// The state of a trial run. Its references are the fields of the live save record, so the map,
/// the rooms and the battle change the save by assigning to them.
class Explore_rougeManager : public SingletonTemplate<Explore_rougeManager>, public I_Manager {
public:
    /// The unit that every run starts with.
    static constexpr int STARTING_HERO_ID = 10063;

    void Init() override;
    void Dispose() override {}

    /// Forgets the map, the layer, the difficulty and the bread; units and earnings stay.
    void InitRogueInfo();
    /// Ends the run and pays it out, once.
    void GameEnd();

    /// How many of a unit are on the bench.
    int GetHero(int heroId) const;
    void Add(int heroId, int num);
    void Sub(int heroId, int num);
    /// Upgrades benched units into `heroId`.
    void Recuit(int heroId, int num);
    int AddInOrder(int heroId);
    void ReAddInOrder();
    void BroadcastRecuit(int heroId);
    void BroadcastOnNewHeroRecuit(int heroId);

    /// For each room won: 1 when left by its left link, 2 by its right, 3 while not yet left.
    OrderedMap<int, int>& passedRoomValue = Saved().passedRoomValue;
    /// 0 while the current layer has no map.
    int& iSeed = Saved().iSeed;
    int& layerNum = Saved().layerNum;
    int& difficulty = Saved().difficulty;
    /// True until a room of the current map has been entered.
    bool& isPassLevel = Saved().isPassLevel;
    /// The bench: the units that are not in the team.
    ItemDic& heroes_rogue = Saved().heroes_rogue;
    /// The bench's ids, descending. GameEnd leaves them, so read counts through GetHero.
    std::vector<int> sortedHeroes_rogue;
    /// The team, one id per unit.
    std::vector<int>& members = Saved().members;
    std::map<ExploreDataType, ItemDic>& explore_rougeData = Saved().explore_rougeData;
    /// The monster of the room about to be fought.
    int enemyId = 0;
    int& foodNum = Saved().foodNum_rogue;
    int& enemyNum = Saved().enemyNum;
    int& eliteNum = Saved().eliteNum;
    int& bossNum = Saved().bossNum;
    int& coinNum = Saved().coinNum;
    int& expNum = Saved().expNum;
    /// The run is to be closed and paid out on the next visit.
    bool& isMandatoryQuit = Saved().isMandatoryQuit;
    /// The highest difficulty that may be started.
    int& passDifficult = Saved().passDifficult_rogue;

private:
    void AddCoinAndExp();
    void ChangeBench(int heroId, int change);
};

} // namespace Deepward
