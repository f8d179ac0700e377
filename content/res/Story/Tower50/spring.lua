-- Floors 1 to 10.

local YELLOW_KEY, BLUE_KEY = 10001, 10002
local APPRAISAL = 4

function block.Floor1_Porter()
  say("porter", "又一个。九年前闹饥荒，谷里把四季当在了这儿，利滚利，再也没赎回去。")
  say("porter", "每十层一座库，各锁着一季。先把前头的<color=yellow>记事本</color>和<color=yellow>怪物手册</color>捡上，动手之前算算账。")
  AddNotepad(1)
end

function block.NPC_Floor2_Thief()
  say("thief", "可算来人了！我不过想把自家的冬天偷回去，就给关了三年。")
  say("thief", "三十五层有条魔龙挡道，犯不着跟它拼命。我先走一步，替你在<color=yellow>西墙</color>上掏个洞。")
  var.ThiefFreed = true
  DeleteWallInOtherFloor(35, 0, 6)
  SetActiveInOtherFloor(35, "NPC/Floor35_Thief", true)
  if var.DIFFICULT == "easy" then
    AddItem(YELLOW_KEY, 15)
    AddItem(BLUE_KEY, 3)
    ShowPopTips("阿钻塞给你一大把顺来的钥匙")
  end
  AddNotepad(2)
  FadeOut("NPC/NPC_Floor2_Thief", 0.4, false)
  wait(0.6)
end

function block.NPC_Floor2_Appraiser()
  say("appraiser", "我估价太公道，就被关进来了。为谢你开门，我把你的攻防往高里估<color=yellow>" .. APPRAISAL .. "%</color>。只此一回，底子越厚越划算。")
  if choose("现在就估", "以后再来") == 1 then
    AddATKDEFByRate(APPRAISAL)
    FadeOut("NPC/NPC_Floor2_Appraiser", 0.4, false)
    wait(0.6)
  end
end

function block.Floor5_Gardener()
  say("gardener", "笋甲虫壳硬，攻击不到二十，碰都碰不动它。三层那把铁剑，拿了吗？")
  say("gardener", "祭坛的价钱只涨不跌，可楼层越高给得越多。钱要是不烫手，就留一留。")
  AddNotepad(3)
end

function block.Floor9_Poet()
  say("poet", "我当掉了灵感，如今只会说大白话：这楼里有些墙是假的，一推就倒。")
  say("poet", "比方说，从我这儿往东两步、再往北一步的那一堵。")
  AddNotepad(4)
end

function block.Floor10_GridTrigger()
  Remove("GridTrigger/Floor10_GridTrigger")
  PlayBgMusic("res/Audios/Tower50/bg10FBgMusic", true)
  say("spring_keeper", "春天在我这儿长得好好的，谁也别想搬走。关门，上花肥！")
  CloseDoor("Floor10_Gate")
  for vine = 1, 3 do FadeIn("Monsters/Floor10_Vine_" .. vine, 0.4) end
  wait(0.6)
end

function block.Floor10_Vine_AFTER_DIE()
  if CheckAllNotExists("Monsters/Floor10_Vine_1|Monsters/Floor10_Vine_2|Monsters/Floor10_Vine_3") then
    OpenDoor("Floor10_Gate", false)
    wait(0.5)
  end
end

function block.Floor10_Boss_AFTER_DIE()
  say("spring_keeper", "拿去吧……九年了，它天天在库里发芽，我也剪累了。")
  for seal = 1, 3 do OpenDoor("Floor10_Seal_" .. seal, false) end
  if CheckAllExists("Doors/Floor10_Gate") then OpenDoor("Floor10_Gate", false) end
  PlayBgMusic("res/Audios/Tower50/BGM_1_10", true)
  say("一阵带着泥土味的风穿窗而出。<color=green>春天</color>回到了梣木谷。")
  call "SpringsThanks"
end
