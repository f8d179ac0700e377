#pragma once

/// The ids of the main game's bus, grouped by the arguments they carry.
namespace Deepward::EventEnum {

// No argument.
inline constexpr char ShowMsg[] = "ShowMsg";
inline constexpr char OnCoinChange[] = "OnCoinChange";
inline constexpr char OnGemChange[] = "OnGemChange";
inline constexpr char OnEnergyChange[] = "OnEnergyChange";
inline constexpr char OnProduceStart[] = "OnProduceStart";
inline constexpr char OnProduceCooldownUpdate[] = "OnProduceCooldownUpdate";
inline constexpr char OnGatherCooldownUpdate[] = "OnGatherCooldownUpdate";
inline constexpr char OnImmulateCooldownUpdate[] = "OnImmulateCooldownUpdate";
inline constexpr char OnPointTrigger[] = "OnPointTrigger";
inline constexpr char OnPointEntry[] = "OnPointEntry";
inline constexpr char OnCurPointStatusChange[] = "OnCurPointStatusChange";
inline constexpr char OnStarveToDeath[] = "OnStarveToDeath";
inline constexpr char OnCurTaskStatusChange[] = "OnCurTaskStatusChange";
inline constexpr char OnRecuitToTeam[] = "OnRecuitToTeam";
inline constexpr char OnRoleLevelUp[] = "OnRoleLevelUp";
inline constexpr char OnRoleExperienceChange[] = "OnRoleExperienceChange";
inline constexpr char OnEnergyRecoverCountdownUpdate[] = "OnEnergyRecoverCountdownUpdate";
inline constexpr char OnRoleAttributeUpdate[] = "OnRoleAttributeUpdate";
inline constexpr char Overtreatment[] = "Overtreatment";
inline constexpr char OnFoodCost[] = "OnFoodCost";

// (int itemId)
inline constexpr char OnNewItemGet[] = "OnNewItemGet";
inline constexpr char OnItemChange[] = "OnItemChange";
inline constexpr char OnCarryChange[] = "OnCarryChange";
inline constexpr char OnNewCarryGet[] = "OnNewCarryGet";
inline constexpr char OnDropChange[] = "OnDropChange";
inline constexpr char OnNewDropGet[] = "OnNewDropGet";

// (int goodId)
inline constexpr char OnGoodSale[] = "OnGoodSale";
inline constexpr char OnGoodDelist[] = "OnGoodDelist";

// (int mapId)
inline constexpr char OnNewMapUnlock[] = "OnNewMapUnlock";

// (int buildingId)
inline constexpr char OnBuildingUnlock[] = "OnBuildingUnlock";
inline constexpr char OnConstruct[] = "OnConstruct";
inline constexpr char OnBuildingRequireStatusChange[] = "OnBuildingRequireStatusChange";

// (int workerId)
inline constexpr char OnWorkerUnlock[] = "OnWorkerUnlock";
inline constexpr char OnProduceModified[] = "OnProduceModified";

// (int recipeId)
inline constexpr char OnCraftUnlock[] = "OnCraftUnlock";
inline constexpr char OnCraftDelist[] = "OnCraftDelist";

// (int heroId)
inline constexpr char OnRecuit[] = "OnRecuit";
inline constexpr char OnNewHeroRecuit[] = "OnNewHeroRecuit";
inline constexpr char OnDeadHandle[] = "OnDeadHandle";

// (int pointId)
inline constexpr char OnNewPointCapture[] = "OnNewPointCapture";
inline constexpr char OnPointCapture[] = "OnPointCapture";

// (int blueprintId)
inline constexpr char OnNewBlueprintUnlock[] = "OnNewBlueprintUnlock";

// (int serialId)
inline constexpr char OnNewArmamentGet[] = "OnNewArmamentGet";
inline constexpr char OnArmamentLockChange[] = "OnArmamentLockChange";
inline constexpr char OnArmamentAttributeChange[] = "OnArmamentAttributeChange";

// (int index): the armament's place in the serial-sorted list before its removal.
inline constexpr char OnArmamentDisassemble[] = "OnArmamentDisassemble";

// (OutsideType)
inline constexpr char OnOutsideLevelUp[] = "OnOutsideLevelUp";

// (TeamTag winner): Draw when the party escaped.
inline constexpr char OnBattleEnd[] = "OnBattleEnd";

// (GuideContent)
inline constexpr char OnGuideStatusChange[] = "OnGuideStatusChange";

// (RedDotType)
inline constexpr char OnNewRedDotRecordChange[] = "OnNewRedDotRecordChange";

// (StrengthenType)
inline constexpr char OnStrengthenUpgrade[] = "OnStrengthenUpgrade";
inline constexpr char OnStrengthenNeedStatusChange[] = "OnStrengthenNeedStatusChange";

// (AttributeType)
inline constexpr char OnAllocatablePointUse[] = "OnAllocatablePointUse";

// (GEM_SHOP_STRUCT)
inline constexpr char OnGoodPurchaseWithGem[] = "OnGoodPurchaseWithGem";

// (std::string text, int itemId, TipKind kind): item id 0 asks for a plain text tip.
inline constexpr char OnTipRequest[] = "OnTipRequest";

// (bool arrivedInCity, bool alive)
inline constexpr char OnAccessCity[] = "OnAccessCity";

// (bool paused, float seconds)
inline constexpr char OnGamePause[] = "OnGamePause";
inline constexpr char NewOnGamePause[] = "NewOnGamePause";

// (previous armament, new armament)
inline constexpr char OnArmamentEquipChange[] = "OnArmamentEquipChange";

// (Vec2 position)
inline constexpr char OnStepEnd[] = "OnStepEnd";

// (cleared cells, new edge cells)
inline constexpr char OnFogClear[] = "OnFogClear";

} // namespace Deepward::EventEnum
