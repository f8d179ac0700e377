-- Floors 22 to 25, the cellar, and the second ending.

local THREE_STAFFS_ACHIEVEMENT = 19
local STAFF_POWER = 120

local function sealDragon()
  say("fairy", "霜、焰、心，三根都齐了！站稳，我要念封印了。")
  say("三道光拧成一股，沉进脚下的镜面。很深的地方传来一声闷吼，随后安静下来。")
  var.DragonSealed = true
  AddAchievement(THREE_STAFFS_ACHIEVEMENT)
  AddPlayerAttribute("ATK", STAFF_POWER)
  AddPlayerAttribute("DEF", STAFF_POWER)
  PlayAnimation("Magic", 5, 8)
  OpenDoor("Floor22_Seal")
  say("fairy", "魔龙封住了，可它的<color=yellow>影子</color>还醒着。灵杖剩下的力量都给了你，去做个了结吧。")
end

function block.NPC_MirrorFairy()
  if var.FireGoblet and var.HeartGoblet and not var.DragonSealed then
    sealDragon()
  elseif var.GetCross and not var.CrossUsed then
    call "OfferBlessing"
  elseif var.DragonSealed then
    say("fairy", "倒影里越往上走，其实越往下。北边的井，通着庭院底下那间地下室。")
  else
    say("fairy", "我躲在你的油罐里跟来啦。原来晶阁是压在一条<color=yellow>魔龙</color>身上的，它醒了，正在喝灯的光。")
    say("fairy", "<color=yellow>焰之灵杖</color>在西边的镜子里，<color=yellow>心之灵杖</color>在东边。都带来，我就能封住它。")
  end
end

function block.Floor25_Tablet()
  say("tablet", "初代守灯人留：我没能除掉它，只好盖一座楼压着，点一盏灯喂着。后来的人，对不住。")
  say("tablet", "又及：封印就搁在井沿上，<color=yellow>千万别让猫靠近</color>。")
end

function block.Floor25_Brink()
  say("hero", "井里吹上来的风是热的。下面没有商店，该花的都得先花掉。")
  Remove("GridTrigger/Floor25_Brink")
end

function block.BossChoose_Trigger()
  if not var.CellarWon then ChooseBoss("Monsters/BloodShadow", "Monsters/Dragon", var.SealBroken) end
end

function block.Floor99_Challenge()
  if var.SealBroken then
    say("dragon", "三百年来，你们一勺一勺地喂我。今天总算有人把整罐油送下来了。")
    say("hero", "这罐不是给你的。")
  else
    say("blood_shadow", "封得住身子，封不住影子。只要那盏灯还亮着，就有我。")
    say("hero", "那我就把灯举到你头顶上。")
  end
  Remove("GridTrigger/Floor99_Challenge")
end

function block.SunriseEnding()
  if var.SealBroken then
    say("魔龙轰然倒下，三百年里吞下的光一齐涌了出来，把晶阁照得通体透明。")
    say("cat", "喵。（它踩着龙鼻子走过去，仿佛这一切都是它的功劳。）")
  else
    say("血影越缩越小，最后成了你脚边一道普普通通的影子。魔龙翻了个身，沉沉睡去。")
  end
  say("你推开地下室的门。东边的山头上，升起一团谁也没见过的、又大又圆的火。")
  say("fairy", "那是太阳！原来没有谁偷喝的时候，天是自己会亮的。")
  say("princess", "那我总算能睡个懒觉了。送油的，剩下的半罐，拿去炸油饼吧。")
  GameWin()
end

local function cellarWon()
  var.CellarWon = true
  call "SunriseEnding"
end

block.BloodShadow_AFTER_DIE = cellarWon
block.Dragon_AFTER_DIE = cellarWon

-- A game closed during the ending picks up here.
function block.Floor99_Enter()
  if var.CellarWon then call "SunriseEnding" end
end
