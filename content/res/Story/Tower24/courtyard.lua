-- Floors 0 to 5.

local YELLOW_KEY, BLUE_KEY = 10001, 10002
local RESCUE_SWORD, RESCUE_SHIELD = 10043, 10048

-- Choosing a rate enters the floor again, which is how the story learns of it.
local function askForRate()
  if var.DIFFICULT ~= "magic" or var.RateChosen then return end
  if var.RateAsked then
    var.RateChosen = true
  else
    var.RateAsked = true
    MagicModeSelectRate()
  end
end

function block.Floor0_Enter()
  if not var.PrologueTold then
    say("山谷里的每一个清晨，都是<color=yellow>晶阁</color>顶上那盏长明灯点亮的。")
    say("四十天前，灯暗了下去。司灯公主独自登阁，再没有下来，天也再没有亮过。")
    say("hero", "别人都不肯来，可这罐灯油总得有人送上去。……池子边上那点光是什么？")
    var.PrologueTold = true
  end
  askForRate()
end

function block.OfferBlessing()
  say("fairy", "这是老灯架上的十字架！我能把里面存着的光引到你身上：生命、攻击、防御<color=yellow>各涨三分之一</color>。")
  say("fairy", "只有这一次。你越强，得到的就越多，想好了吗？")
  if choose("现在就用", "再等一等") ~= 1 then return end
  var.CrossUsed = true
  AddPlayerAbility()
  PlayAnimation("Light", 5, 5)
  say("hero", "好暖和……像是晒了一整天的太阳。")
end

function block.NPC_Fairy()
  if not var.FairyMet then
    say("fairy", "是送油的人！我是长明灯的灯芯，被一阵黑风从阁顶吹了下来，只剩这一点火星了。")
    say("fairy", "阁里如今全是怕光的东西。它们不会追你，只会挡路，所以<color=yellow>先打谁、先开哪扇门</color>，全由你盘算。")
    say("fairy", "这几把钥匙你拿着，省着点用，总得留一把开上楼的门。要是在熔炉里见到一枚<color=yellow>十字架</color>，记得带回来给我。")
    var.FairyMet = true
    AddItem(YELLOW_KEY, 2)
    AddItem(BLUE_KEY, 1)
    ShowPopTips("获得黄钥匙 2 把、蓝钥匙 1 把")
  elseif var.GetCross and not var.CrossUsed then
    call "OfferBlessing"
  elseif var.CrossUsed then
    say("fairy", "我能给的都给你了。公主在第 20 层的灯室，快去吧。")
  else
    say("fairy", "打不过的先绕开，捡了晶石再回头，能少流许多血。十字架在第 14 层，别忘了。")
  end
end

function block.Floor0_Tablet()
  say("tablet", "守灯人须知：一、钥匙比门少。二、阁里有几面墙砌得不牢，<color=yellow>推一推</color>就开，本院东北角便有一面。")
  say("tablet", "三、西北角的地下室已经封死，不许打听。四、看见我的猫，叫它回来吃饭。")
end

local function rescue(who, path, item, attribute, lines)
  if GetItem(item) == 0 then
    for _, line in ipairs(lines) do say(who, line) end
    AddItem(item, 1)
    AddPlayerAttribute(attribute, 18)
  end
  FadeOut(path, 0.4, false)
  wait(0.5)
end

function block.NPC_Grinder()
  rescue("grinder", "NPC/NPC_Grinder", RESCUE_SWORD, "ATK", {
    "可算开了！我不过是上门磨几把剪灯芯的剪子，就被关了四十天。",
    "闲着也是闲着，我把一根牢门的铁条磨成了短剑。归你了！",
  })
end

function block.NPC_Tinker()
  rescue("tinker", "NPC/NPC_Tinker", RESCUE_SHIELD, "DEF", {
    "隔壁那位磨了四十天铁条，我一觉也没睡成。恩人哪！",
    "这口锅我补了十一层底，什么都砸不穿。你绑在胳膊上，正好当盾使。",
  })
end
