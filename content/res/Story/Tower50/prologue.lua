-- The hero is let in on credit, and finds out the terms.

local SACRED_SWORD, SACRED_SHIELD = 10046, 10051
local BROKER = "Monsters/Floor1_Broker"

function block.Start()
  if var.PrologueTold then return end
  InitAttr()
  PlayBgMusic("res/Audios/Tower50/bg3FMusic", true)
  say("梣木谷已经九年没有四季了。人人都说，晶阁里关着一位公主，救出她，春天就会回来。")
  FadeIn(BROKER, 0.4)
  say("lord", "客官，晶阁是当铺，不是客栈。进门的规矩：<color=yellow>输了的，身上的东西归柜上</color>。")
  say("hero", "神圣剑在手，我还没输过。")
  BeBattle("Floor1_Broker")
end

function block.Floor1_Broker_WIN()
  SubItem(SACRED_SWORD, 1)
  SubItem(SACRED_SHIELD, 1)
  InitPlayerAttr()
  var.PrologueTold = true
  say("lord", "破剑一把，旧盾一面，虫吃鼠咬的武艺一身——收当！想赎，到五十层来。")
  FadeOut(BROKER, 0.4, false)
  wait(0.6)
  PlayBgMusic("res/Audios/Tower50/BGM_1_10", true)
end
