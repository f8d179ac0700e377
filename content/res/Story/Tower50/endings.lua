-- Floor 50. The lord can be made to fight over the principal; over the interest, once his abacus is
-- broken; or over the whole ledger, by one who holds the first ticket.

local LORD = "NPC/NPC_Floor50_Lord"

function block.NPC_Floor50_Lord()
  say("lord", "五十层，真爬上来了。做个买卖：你就此下山，四季算我借给你们的，往后照旧付息。")
  say("lord", "要不然，咱们就把账算到底。")
  GameEndChoice()
end

local function reveal(monster)
  PlayBgMusic("res/Audios/Tower50/bossBgMusic", true)
  FadeOut(LORD, 0.4, false)
  FadeIn(monster, 0.6)
  wait(0.8)
end

function block.AncientBOSS()
  say("lord", "好。你要算哪一笔？话出了口，可不能改。")
  local claim = choose("赎回本金", "免掉利息（困难）", "烧了总账（终极）", "容我再想想")
  if claim == 1 then
    say("lord", "三百石谷米，九年的分量。接得住，你就拿走。")
    reveal("Monsters/Floor50_Principal")
  elseif claim == 2 and var.AbacusBroken then
    say("lord", "砸了我的算盘，还想赖我的利息？它可是砍掉一个头，就长出两个的。")
    reveal("Monsters/Floor50_Interest")
  elseif claim == 2 then
    say("lord", "利息是<color=yellow>二十五层的铁算盘</color>一颗颗拨出来的。它还在响，就一文也不能少。")
  elseif claim == 3 and var.HasFirstTicket then
    say("hero", "「谷米三百石，三年为期。」第二年就还清了。这本账，从头就是假的。")
    say("lord", "……你以为是我在记账？孩子，我就是这本账。")
    reveal("Monsters/Floor50_Ledger")
  elseif claim == 3 then
    say("lord", "说我的账是假的？拿<color=yellow>头一张当票</color>来。二十六层那个丫头没告诉你么？")
  end
end

function block.Floor50_Principal_AFTER_DIE()
  say("lord", "本金两讫，四季归你们。利息嘛……咱们来日方长。")
  say("梣木谷又有了春夏秋冬。只是每年秋收以后，总有一车粮食悄悄运上山去。")
  GameWin(1)
end

function block.Floor50_Interest_AFTER_DIE()
  say("lord", "不收利息的当铺，还叫什么当铺……")
  say("梣木谷再不欠谁的了。晶阁关了门，可逢上荒年，还是有人望着山顶那点亮光出神。")
  GameWin(2)
end

function block.Floor50_Ledger_AFTER_DIE()
  say("账页一张张烧了起来。名字、勇气、好梦和退路顺着楼梯往下跑，各自去找主人。")
  say("水晶剥落，里面原来是一棵五十层高的梣树。第二年春天，它发了芽。")
  say("princess", "树底下我打算开间义仓，有借有还，不收利息。还缺个看门的，勇者，你来不来？")
  GameWin(3)
end
