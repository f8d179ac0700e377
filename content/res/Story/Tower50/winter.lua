-- Floors 31 to 40.

local DRAGON_DAGGER = 10025
local GOLDEN_ORDER = 12

function block.Floor32_Hawker()
  say("hawker", "屠龙匕首，碰一下就送！不要钱，不用押，不必拉三个朋友来！")
  say("hawker", "……实话说吧，九年没卖出去。整座楼就一条龙。")
  AddItem(DRAGON_DAGGER, 1)
  ShowPopTips("获得屠龙匕首：对魔龙的攻击加倍")
  say("hawker", "再送你一句：楼上那把骑士剑，正路有埋伏，它<color=yellow>左边</color>的雪墙是松的。")
  AddNotepad(10)
  FadeOut("NPC/Floor32_Hawker", 0.4, false)
  wait(0.6)
end

function block.Floor33_GridTrigger()
  Remove("GridTrigger/Floor33_GridTrigger")
  say("脚下的雪咯吱一响，两个雪堆站了起来。")
  for swordsman = 1, 2 do
    local name = "Floor33_Ambusher_" .. swordsman
    FadeIn("Monsters/" .. name, 0.2)
    TweenTo("Monsters/" .. name, 6, 2, 0.3)
    wait(0.4)
    BeBattle(name)
    wait(0.8)
  end
end

function block.Floor35_Thief()
  say("thief", "洞掏好了，就在我背后。楼上操场的雪墙我也试过，有<color=yellow>七处</color>一推就倒，走对了一个兵都不用打。")
  say("thief", "还有，三十八层的盾别直着去拿，身后会长墙。走啦，冬天见！")
  AddNotepad(11)
  FadeOut("NPC/Floor35_Thief", 0.4, false)
  wait(0.6)
end

function block.Floor35_Dragon_AFTER_DIE()
  say("魔龙化作一场大雪。它肚子底下压着一张当票：「好梦一个，死当。」")
end

function block.Floor36_GridTrigger()
  Remove("GridTrigger/Floor36_GridTrigger")
  TriggerDialogEnd("Floor36_GridTrigger")
  ShowPopTips("操场被甩在了身后")
end

function block.Floor38_GridTrigger()
  Remove("GridTrigger/Floor38_GridTrigger")
  TriggerHiddenWall("Floor38_HW_1")
  say("来路冻成了一堵墙。要出去，只能从骑士那边过了。")
end

function block.Floor40_GridTrigger()
  Remove("GridTrigger/Floor40_GridTrigger")
  PlayBgMusic("res/Audios/Tower50/BGM_40", true)
  say("captain", "黄金骑士团，拿的是柜上的饷。还站得起来的，听令——冲锋！")
  local charged = 0
  for knight = 1, GOLDEN_ORDER do
    local name = "Floor40_" .. knight
    if CheckAllExists("Monsters/" .. name) then
      TweenTo("Monsters/" .. name, knight % 6 >= 1 and knight % 6 <= 3 and 4 or 6, 4, 0.2)
      wait(0.25)
      BeBattle(name)
      wait(0.8)
      charged = charged + 1
    end
  end
  if charged == GOLDEN_ORDER then
    say("captain", "十二骑，一步没退。好！开门，我亲自会你。")
    TriggerDialogEnd("Floor40_GridTrigger_Win")
  end
  OpenDoor("Floor40_Gate", false)
  wait(0.5)
end

function block.Floor40_Boss_AFTER_DIE()
  say("captain", "我当掉的是退路，所以只能守在这儿。替我……把那本账撕了。")
  if CheckAllExists("GridTrigger/Floor40_GridTrigger") then
    Remove("GridTrigger/Floor40_GridTrigger")
    OpenDoor("Floor40_Gate", false)
  end
  for seal = 1, 3 do OpenDoor("Floor40_Seal_" .. seal, false) end
  PlayBgMusic("res/Audios/Tower50/BGM_31_40", true)
  say("<color=cyan>冬天</color>回到了梣木谷。可是只要总账还在，四季到期还得收回来。")
  call "WintersThanks"
end
