-- Floors 41 to 49.

local DOWN_FLYER = 10020
local PINS = "Monsters/Floor49_6|Monsters/Floor49_8|Monsters/Floor49_9|Monsters/Floor49_11"

function block.Floor41_Clerk()
  say("clerk", "千万别站到两个魔法警卫正中间，一夹就是四成的命。有神圣盾才不怕。")
  say("clerk", "你的盾？在<color=yellow>四十四层</color>。那层不入账，没有楼梯，得从楼上或楼下的<color=yellow>中间偏南</color>直接飞过去。")
  AddNotepad(12)
end

function block.Floor43_GridTrigger()
  Remove("GridTrigger/Floor43_GridTrigger")
  for guard = 1, 2 do FadeIn("Monsters/Floor43_Guard_" .. guard, 0.4) end
  say("地砖往下一沉。两名魔法警卫出现在走廊两侧。")
end

function block.Floor45_Examiner()
  say("examiner", "答对有奖。借一百文，每年利滚利翻一番，三年以后，<color=yellow>利息</color>是多少？")
  if choose("三百文", "六百文", "七百文", "八百文") ~= 3 then
    say("examiner", "错。难怪你们谷里越欠越多。想清楚再来。")
    return
  end
  say("examiner", "对，八百里头有一百是本钱。这只下楼器归你了。四十八层的晶像，你也这么仔细看看。")
  AddItem(DOWN_FLYER, 1)
  ShowPopTips("获得下楼器：能落到楼下的同一位置")
  AddNotepad(13)
  FadeOut("NPC/Floor45_Examiner", 0.4, false)
  wait(0.6)
end

-- Only the ancient tower's statues have a block.
function block.Floor48_2_AFTER_DIE()
  if CheckAllExists("Monsters/Floor48_1|Monsters/Floor48_3|Monsters/Floor48_4") then
    say("只有这一尊身上有杀气。它一倒，剑匣就开了。")
    OpenDoor("Floor48_Gate", false)
    TriggerDialogEnd("Floor48_2_AFTER_DIE")
  else
    say("先前砸错了晶像，机关已经卡死。剑匣上只剩一个红色的锁孔。")
    Remove("Doors/Floor48_Gate")
    SetActive("Doors/Floor48_Lock", true)
  end
  wait(0.5)
end

-- Until the seal is made, only the four guards that pin it can be touched.
local function strike(guard)
  if var.Sealed then
    Battle(guard)
    wait(0.8)
  else
    say("剑从它身上穿了过去。阵眼不是它：是<color=yellow>被同伴夹着的</color>，和<color=yellow>夹着过道的</color>。")
    AddNotepad(14)
  end
end

function block.Floor49_5_BEFORE() strike("Floor49_5") end
function block.Floor49_7_BEFORE() strike("Floor49_7") end
function block.Floor49_10_BEFORE() strike("Floor49_10") end
function block.Floor49_12_BEFORE() strike("Floor49_12") end

function block.Floor49_Pin_AFTER_DIE()
  if not CheckAllNotExists(PINS) then return end
  var.Sealed = true
  if CheckAllNotExists("Monsters/Floor49_BOSS") then return end
  PlayBgMusic("res/Audios/Tower50/BGM_49", true)
  PlayAnimation("Magic", 5, 8)
  Remove("Monsters/Floor49_BOSS")
  FadeIn("Monsters/Floor49_BOSS_2", 0.4)
  say("deputy", "四个阵眼全拔了？我这一身本事都是从当客身上借的……封、封住了！")
end

function block.Floor49_Lord_AFTER_DIE()
  say("deputy", "上去吧。大朝奉从不赔本，你最好带着凭据。")
  for seal = 1, 2 do OpenDoor("Floor49_Seal_" .. seal, false) end
  PlayBgMusic("res/Audios/Tower50/BGM_41_49", true)
  wait(0.5)
end
