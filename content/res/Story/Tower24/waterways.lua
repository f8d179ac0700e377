-- Floors 6 to 10.

local function jailerFell()
  if IsActive("Monsters/Floor7_Jailer_1") or IsActive("Monsters/Floor7_Jailer_2") then
    ShowPopTips("牢门晃了一下，还剩一个看守")
  else
    OpenDoor("Floor7_Gate")
  end
end

block.Floor7_Jailer_1_AFTER_DIE = jailerFell
block.Floor7_Jailer_2_AFTER_DIE = jailerFell

function block.NPC_DaoZei()
  if not var.NPC_DaoZei_TALKED then
    say("locksmith", "多谢多谢！先说清楚，我是锁匠，不是贼，只不过常在主人不在家的时候上门。")
    say("locksmith", "这门没有锁眼，我才栽在这儿。<color=yellow>第 2 层和第 8 层的铁栅</color>可难不倒我：教你个手法，往上一提就开。")
    var.NPC_DaoZei_TALKED = true
  elseif var.GetMoil then
    say("locksmith", "第 17 层的冰锁，照我画的纹路一敲就碎。里头的东西都归你，我只要名声。")
  elseif var.GetMoil_Talk then
    say("locksmith", "我的暖玉凿！师父传下来的，专开冻住的锁。")
    say("locksmith", "你先拿着用。看好了，顺着这道纹敲下去，<color=yellow>第 17 层书库的冰锁</color>就拦不住你了。")
    var.GetMoil = true
  else
    say("locksmith", "我的<color=yellow>暖玉凿</color>被白衣武士搜走了，多半在第 13 层。找回来，我再教你一手更值钱的。")
  end
end

function block.Floor10_Tablet()
  say("tablet", "钟池清淤办法：<color=yellow>东西两道水闸</color>一齐打开，池水自会放干。池中若有活物，离了水便没多少力气。")
end

local function openSluice(flag)
  if var[flag] then
    say("水闸已经开到底了。")
    return
  end
  var[flag] = true
  if not (var.WestSluiceOpen and var.EastSluiceOpen) then
    say("水闸吱呀一声转开，池水退下去一半。")
  elseif IsActive("Monsters/Floor10_Kraken") then
    Remove("Monsters/Floor10_Kraken")
    FadeIn("Monsters/Floor10_Stranded", 0.4)
    say("池水见了底。缠钟巨怪从钟上滑下来，瘫在了楼梯口。")
  else
    say("池水见了底，只露出一口长满青苔的钟。")
  end
end

function block.Floor10_WestSluice() openSluice("WestSluiceOpen") end
function block.Floor10_EastSluice() openSluice("EastSluiceOpen") end
