-- Floors 21 to 30.

local FOG_WALLS = 43
local BLUE_KEY = 10002

function block.Floor21_Widow()
  say("widow", "别挨着灯笼巫走。她的光照得到前后左右，每走进去一步就烫一下，斜角上倒没事。")
  say("widow", "二十三层起了雾，看着空荡荡，其实全是墙。撞一撞，墙就出来了。")
  AddNotepad(6)
end

function block.Floor23_Child()
  if var.FogRewarded then
    say("fog_child", "现在我闭着眼也能走出去啦。")
  elseif var.Floor23_HiddenWall_Count >= FOG_WALLS then
    say("fog_child", "我看见路了！这是我在雾里摸到的，都给你。")
    var.FogRewarded = true
    AddItem(BLUE_KEY, 2)
    ShowPopTips("获得蓝钥匙 x2")
  else
    say("fog_child", "我找不到路了。你能把雾里的墙都撞出来吗？还差<color=yellow>" .. FOG_WALLS - var.Floor23_HiddenWall_Count .. "</color>堵。")
  end
end

function block.Floor25_BOSS_AFTER_DIE()
  var.AbacusBroken = true
  say("abacus", "三下五除二……四去六进一……不对，珠子，我的珠子！")
  say("算盘珠滚了一地。没有它，大朝奉的<color=yellow>利息</color>就再也藏不住了。")
  AddNotepad(7)
end

function block.NPC_Floor26_PRINCESS()
  if not var.PrincessMet then
    say("hero", "公主殿下，我来救你了！")
    say("princess", "我姓龚，叫龚珠，是这儿记账的。信上署的是本名，传到山下就成了公主。……我也没急着更正。")
    say("princess", "不然谁肯爬二十六层？听着：我查过账，谷里欠的早就还清了，是大朝奉改了数目。")
  end
  say("princess", "证据是<color=yellow>头一张当票</color>，沉在地下室的井底。对着井口报我的名字，它就让路。那下头凶险，过了四十层再去。")
  var.PrincessMet = true
  AddNotepad(8)
  TriggerDialogEnd("NPC_Floor26_PRINCESS")
end

function block.Floor27_Miller()
  say("miller", "这四口粮仓砌得死死的，除非来场地震。")
  say("miller", "楼上的大钟照铺子的作息走：<color=yellow>卯时开门，酉时上板，子时盘账</color>。子在北，午在南，卯东酉西，你记着。")
  AddNotepad(9)
end

local BELLS = { "East", "West", "North" }

local function ring(bell)
  PlaySound("res/Audios/magic")
  if var.BellsRung == #BELLS then
    ShowPopTips("钟声悠悠")
  elseif BELLS[var.BellsRung + 1] ~= bell then
    var.BellsRung = bell == BELLS[1] and 1 or 0
    ShowPopTips("时辰不对，指针转了回去")
  else
    var.BellsRung = var.BellsRung + 1
    ShowPopTips("当——指针走了一格")
    if var.BellsRung == #BELLS then
      OpenDoor("Floor28_Seal", false)
      wait(0.5)
    end
  end
end

function block.Floor28_NorthBell() ring("North") end
function block.Floor28_EastBell() ring("East") end
function block.Floor28_SouthBell() ring("South") end
function block.Floor28_WestBell() ring("West") end

function block.Floor30_Boss_AFTER_DIE()
  say("reaper", "向来是我秋后算账，没想到也有被人算的一天。")
  for seal = 1, 3 do OpenDoor("Floor30_Seal_" .. seal, false) end
  say("满库的落叶打着旋飞了出去。<color=yellow>秋天</color>回到了梣木谷。")
  call "AutumnsThanks"
end
