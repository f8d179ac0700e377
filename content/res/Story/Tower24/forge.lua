-- Floors 11 to 15.

local TRADED_SWORD, TRADED_SHIELD = 10045, 10050
local PRICE, WORTH = 500, 150
local KEEPERS = 4

function block.Floor13_Chisel()
  say("hero", "一把摸着发热的玉凿，柄上刻着个“九”字。拿去问问第 7 层的锁匠吧。")
end

function block.Floor14_Tablet()
  say("tablet", "炉心重地。<color=yellow>四角的巨像</color>还有一尊站着，闸门就不会开。")
end

local function keeperFell()
  local standing = 0
  for keeper = 1, KEEPERS do
    if IsActive("Monsters/Floor14_Keeper_" .. keeper) then standing = standing + 1 end
  end
  if standing == 0 then
    OpenDoor("Floor14_Gate")
  else
    ShowPopTips("还有 " .. standing .. " 尊巨像站着")
  end
end

block.Floor14_Keeper_1_AFTER_DIE = keeperFell
block.Floor14_Keeper_2_AFTER_DIE = keeperFell
block.Floor14_Keeper_3_AFTER_DIE = keeperFell
block.Floor14_Keeper_4_AFTER_DIE = keeperFell

function block.Floor14_Cross()
  say("hero", "在炉心里烧了这么久，还是亮闪闪的。这就是庭院里的仙子要找的十字架。")
end

function block.NPC_Swordsmith()
  if GetItem(TRADED_SWORD) > 0 then
    say("swordsmith", "剑好使吧？替我到对面那个老顽固跟前多晃两圈。")
    return
  end
  say("swordsmith", "对面那位说挨得住才是本事，笑话！我这柄破晓剑，<color=yellow>攻击加 " .. WORTH .. "</color>，只收 " .. PRICE .. " 金币。")
  if not IsEnoughGold() then
    say("swordsmith", "钱不够？那就别急着往神龛里扔，攒够了再来。")
  elseif choose("买下破晓剑", "再想想") == 1 then
    SubGold(PRICE)
    AddItem(TRADED_SWORD, 1)
    AddPlayerAttribute("ATK", WORTH)
  end
end

function block.NPC_Shieldsmith()
  if GetItem(TRADED_SHIELD) > 0 then
    say("shieldsmith", "盾上每添一道印子，就是你少挨的一刀。回头数给对面那位听听。")
    return
  end
  say("shieldsmith", "我不要钱，只想听听你挨过的打。拿 " .. PRICE .. " 经验来换这面守夜盾，<color=yellow>防御加 " .. WORTH .. "</color>。")
  if not IsEnoughExp() then
    say("shieldsmith", "就这么点见识？再去历练历练。")
  elseif choose("换取守夜盾", "再想想") == 1 then
    SubExp(PRICE)
    AddItem(TRADED_SHIELD, 1)
    AddPlayerAttribute("DEF", WORTH)
  end
end
