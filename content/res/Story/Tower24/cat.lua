-- The keeper's cat hides behind three loose walls. Found every time, it follows the hero to the
-- well, where it can be allowed to wake the dragon.

local HIDEOUTS = 3

local function found(cat, attack, line)
  say("cat", line)
  var.CatsFound = var.CatsFound + 1
  AddPlayerAttribute("ATK", attack)
  Remove(cat)
end

function block.Floor5_Cat()
  found("NPC/Floor5_Cat", 3, "喵。（一只灰扑扑的猫，项圈上写着“煤球”。它把垫在肚子底下的晶屑让给了你。）")
end

function block.Floor12_Cat()
  found("NPC/Floor12_Cat", 15, "喵呜。（煤球在炉壁后面烤火，胡子卷了半边。它拨给你一块滚烫的晶石。）")
end

function block.Floor18_Cat()
  found("NPC/Floor18_Cat", 40, "阿嚏！（煤球冻得缩成一团。你替它焐了焐爪子，它吐出一颗小星星。）")
end

function block.Floor25_Enter()
  if var.CatsFound == HIDEOUTS and not var.SealBroken then SetActive("NPC/Floor25_Cat", true) end
end

function block.Floor25_Cat()
  say("cat", "喵？（煤球蹲在井沿上，一只爪子搭着封印，正盯着你看。）")
  say("hero", "封印一掉，下面等着我的就是<color=yellow>魔龙本尊</color>，比它的影子难缠得多。")
  if choose("按住它的爪子", "随它去吧") == 1 then return end
  var.SealBroken = true
  Remove("NPC/Floor25_Cat")
  say("啪。封印落进井里，煤球跟着跳了下去。整座晶阁抖了一抖。")
end
