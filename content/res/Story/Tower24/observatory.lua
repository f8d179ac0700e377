-- Floors 16 to 21, and the first ending.

local FIRST_STAFF_ACHIEVEMENT, PRINCESS_ACHIEVEMENT = 11, 14
local LAMPS = 3

function block.Floor16_Enter()
  if var.StargazerCalled then return end
  var.StargazerCalled = true
  TriggerShowmHiddenLevels("Doors/Floor16_FalseWall", "NPC/NPC_Stargazer", true)
  if IsActive("NPC/NPC_Stargazer") then
    say("西北角的冰墙化开了一个口子，里面有人在咳嗽。")
  else
    say("西北角的冰墙后面似乎有人等过你。若能在<color=yellow>一个小时之内</color>赶到，也许还见得着。")
  end
end

function block.NPC_Stargazer()
  if not var.IceGoblet then
    say("stargazer", "赶上了，再晚些我这点影子就散了。听着：魔王只是个偷灯的，真正<color=yellow>吃光</color>的东西，睡在晶阁底下。")
    say("stargazer", "镇住它要三根灵杖。这根<color=yellow>霜之灵杖</color>给你，另外两根藏在晶阁的倒影里。到了阁顶，它会替你开路。")
    var.IceGoblet = true
    AddAchievement(FIRST_STAFF_ACHIEVEMENT)
  end
  FadeOut("NPC/NPC_Stargazer", 0.4, false)
  wait(0.5)
end

function block.Floor16_Challenge()
  say("red_lord", "一个送油的，也走到了这里？这身袍子是我拿四十个早晨的朝霞染的，你赔不起。")
  say("red_lord", "再说，我一倒下，我的力量就会分给<color=yellow>骑士、刺客和灵法师</color>。你可想清楚了。")
  Remove("GridTrigger/Floor16_Challenge")
end

function block.Floor16_Boss_AFTER_DIE()
  var.IsKill_16_Boss = true
  ReFreshSpecialMonsters()
  say("red_lord", "褪色了……我的袍子，褪色了……")
  say("红袍散成一缕缕霞光，钻进了卫兵们的甲胄。它们变得更强，身上的油水也更足了。")
end

function block.Floor18_Tablet()
  say("tablet", "<color=yellow>黄昏</color>点一盏，<color=yellow>夜半</color>添一盏，<color=yellow>拂晓</color>再一盏。三盏都亮时，星库自己开。")
end

local function light(turn, lamp, carving)
  if var.LampsLit ~= turn - 1 then
    say("灯座上刻着" .. carving .. "。火苗刚凑上去就灭了，看来还没轮到它。")
    return
  end
  var.LampsLit = turn
  Remove(lamp)
  SetActive(lamp .. "_Lit", true)
  if turn == LAMPS then OpenDoor("Floor18_Vault") end
  say("灯座上刻着" .. carving .. "。你添上一点油，灯亮了。")
end

function block.Floor18_DuskLamp() light(1, "NPC/Floor18_DuskLamp", "一轮落日") end
function block.Floor18_MidnightLamp() light(2, "NPC/Floor18_MidnightLamp", "满天星斗") end
function block.Floor18_DawnLamp() light(3, "NPC/Floor18_DawnLamp", "一只打鸣的公鸡") end

local function admire() say("灯安安静静地亮着。") end

block.Floor18_DuskLamp_Lit = admire
block.Floor18_MidnightLamp_Lit = admire
block.Floor18_DawnLamp_Lit = admire

function block.Floor19_Challenge()
  say("wraith_lord", "天亮了就得起身，就得劳作，就得一天天变老。我送给山谷一个睡不完的夜，你们倒不领情。")
  say("hero", "地里的麦子不领情。让开。")
  Remove("GridTrigger/Floor19_Challenge")
end

function block.Floor19_Boss_AFTER_DIE()
  say("wraith_lord", "打碎一副空盔甲，就这么得意？我在阁顶等你，那里连一颗星星也没有。")
end

function block.NPC_Princess()
  if var.PrincessMet then
    say("princess", "南边那滴<color=yellow>晨露</color>能让生命翻倍，留到最要紧的时候再喝。我守着灯，你放心去。")
    return
  end
  say("princess", "别碰灯罩，烫。……是灯油？太好了，我把发带、裙边和带来的书全烧了，才撑到今天。")
  say("hero", "公主，我先送您下去吧。")
  say("princess", "我一走灯就灭了。冥灵魔王盘在阁顶，把光全挡了回来。我替你解开上楼的封印，你去把他挪开。")
  say("princess", "阁顶<color=yellow>不能飞行，也叫不来商店</color>。金币、经验和十字架，都先用在身上再去。")
  var.PrincessMet = true
  AddAchievement(PRINCESS_ACHIEVEMENT)
  OpenDoor("Floor20_Seal")
end

function block.Floor20_Lamp()
  say("长明灯只剩豆大的一点火。灯座旁堆着烧剩的书脊，码得整整齐齐。")
end

function block.Floor21_Challenge()
  say("wraith_lord", "这一回是真身了。来吧，送油的，让我看看你那罐油够烧多久。")
  Remove("GridTrigger/Floor21_Challenge")
end

function block.DawnEnding()
  say("黑影散尽，长明灯的光冲出阁顶。山谷里的公鸡愣了一会儿，争先恐后地叫了起来。")
  say("princess", "天亮了，谢谢你。只是灯油耗得还是比从前快，好像有什么在底下一口一口地喝……")
  say("hero", "那我以后就多送几趟。")
  GameWin()
end

function block.RoofChoice()
  if var.IceGoblet then
    say("霜之灵杖亮了起来。夜空像水面一样晃动，映出另一座倒悬的晶阁。")
    if choose("走进倒影，追查到底", "到此为止，点亮长明灯") == 1 then
      var.MirrorEntered = true
      OpenDoor("Floor21_Seal")
      return
    end
  end
  call "DawnEnding"
end

function block.Floor21_Boss_AFTER_DIE()
  var.IsKill_21_Boss = true
  say("wraith_lord", "你以为光是我吃掉的？我不过是……替它端盘子的……")
  call "RoofChoice"
end

-- A game closed between the last blow and the choice picks up here.
function block.Floor21_Enter()
  if var.IsKill_21_Boss and not var.MirrorEntered then call "RoofChoice" end
end
