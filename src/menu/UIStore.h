#pragma once

#include "services/ServiceReply.h"
#include "tower/widgets/TowerWindow.h"

/// One item of the service's list.
struct GEM_STORE_STRUCT {
    int store_id = 0;
    /// In gems; negative for an item that a video pays for.
    int price = 0;
    std::string desc;
    /// The discount in percent.
    int bonus = 0;
    /// Where it is offered: "out", "24" and "50", joined by "|".
    std::string stage;
    /// One of HeroReward's types, or empty.
    std::string effectType;
    int effectNum = 0;
    std::string image;
    /// Above 0, the service must allow each video first.
    int limit = 0;
};

/// The towers' store: goods for the account's gems, gems for videos, and gift codes.
class UIStore : public TowerWindow {
public:
    /// "out" in the start menu, otherwise the running game.
    void SetStage(const std::string& newStage) { stage = newStage; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowGems();
    void StoreGetListCallback(const Json& list, const std::string& help);
    void ShowNormal();
    /// Gives the row's price button.
    Button& AddRow(const GEM_STORE_STRUCT& item);

    void StoreBuy(const GEM_STORE_STRUCT& item);
    static void StoreEffect(const std::string& effectType, int effectNum);
    void StoreAD(int store_id, int limit);
    void StoreADShow(int store_id);
    void StoreADCallback(bool isRewarded);
    void OnCdKeyClick();
    void OnCdKeyInputBoxCallback(const std::string& code);

    std::vector<GEM_STORE_STRUCT> gem_list;
    std::string stage = "out";
    /// The item whose video is playing.
    int cur_store_id = 0;
};
