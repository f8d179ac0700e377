-- In the easy mode each season, once it is free, leaves the hero a gift.

local function thank(gift, life, attack, defence)
  if var.DIFFICULT ~= "easy" then return end
  say("临走，它给你留下了<color=yellow>" .. gift .. "</color>。")
  AddPlayerAttribute("HP", life)
  AddPlayerAttribute("ATK", attack)
  AddPlayerAttribute("DEF", defence)
end

function block.SpringsThanks() thank("一枝新芽", 500, 4, 6) end
function block.SummersThanks() thank("一罐萤火", 1500, 10, 16) end
function block.AutumnsThanks() thank("一束稻穗", 4000, 16, 30) end
function block.WintersThanks() thank("一片不化的雪", 8000, 20, 40) end
