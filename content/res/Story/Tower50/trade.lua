-- The altars and the merchants.

local YELLOW_KEY, BLUE_KEY, RED_KEY, EARTHQUAKE_SCROLL = 10001, 10002, 10003, 10018
local KEY_PRICE = 150

function block.NPC_Altar4() var.Shop4 = true OpenShop(4) end
function block.NPC_Altar12() var.Shop12 = true OpenShop(12) end
function block.NPC_Altar32() var.Shop32 = true OpenShop(32) end
function block.NPC_Altar46() var.Shop46 = true OpenShop(46) end

local function buys(seller, price)
  if choose("买下", "不买") ~= 1 then return false end
  if SubGold(price) then return true end
  say(seller, "钱不够。本小利薄，概不赊账。")
  return false
end

-- A pedlar has one thing to sell and a piece of gossip to go with it, and then he leaves.
local function pedlar(name, offer)
  say("pedlar", offer.pitch .. "<color=yellow>" .. offer.price .. "金币</color>。")
  if not buys("pedlar", offer.price) then return end
  var[name .. "_TALKED"] = true
  if offer.life then
    AddPlayerAttribute("HP", offer.life)
  else
    AddItem(offer.item, offer.count)
  end
  PlaySound("res/Audios/item")
  say("pedlar", offer.gossip)
  if offer.note then AddNotepad(offer.note) end
  FadeOut("NPC/" .. name, 0.4, false)
  wait(0.6)
end

function block.NPC_Floor6_30002()
  pedlar("NPC_Floor6_30002", {
    pitch = "蓝钥匙一把，水渠里捞的，", price = 40, item = BLUE_KEY, count = 1,
    gossip = "八层的红钥匙有两个伙计看着，两个都打倒，再去推那道铁门。", note = 18,
  })
end

function block.NPC_Floor7_30002()
  pedlar("NPC_Floor7_30002", {
    pitch = "黄钥匙四把，一串拿走，", price = 45, item = YELLOW_KEY, count = 4,
    gossip = "十层地毯正中有机关，进去就出不来。把血养足了再踩。", note = 19,
  })
end

function block.NPC_Floor12_30002_1()
  pedlar("NPC_Floor12_30002_1", {
    pitch = "红钥匙，整个夜市就这一把，", price = 600, item = RED_KEY, count = 1,
    gossip = "这一层和十六层各有两堵假墙，十八层还有一堵。", note = 20,
  })
end

function block.NPC_Floor15_30002()
  pedlar("NPC_Floor15_30002", {
    pitch = "蓝钥匙两把，香客落下的，", price = 180, item = BLUE_KEY, count = 2,
    gossip = "供桌上的十字架别漏了。兽人怕它，二十层那位更怕。", note = 21,
  })
end

function block.NPC_Floor31_30002()
  pedlar("NPC_Floor31_30002", {
    pitch = "黄钥匙六把，揣在怀里还是热的，", price = 450, item = YELLOW_KEY, count = 6,
    gossip = "雪人怕生，你一靠近它就往后退。不必动手，把它赶开就行。", note = 22,
  })
end

function block.NPC_Floor38_30002()
  pedlar("NPC_Floor38_30002", {
    pitch = "红钥匙一把，队长的备用货，", price = 900, item = RED_KEY, count = 1,
    gossip = "有了冰冻徽章，回夏库走一趟吧，岩浆里头封着寿桃。", note = 23,
  })
end

function block.NPC_Floor39_30002()
  pedlar("NPC_Floor39_30002", {
    pitch = "蓝钥匙三把，凿冰凿出来的，", price = 700, item = BLUE_KEY, count = 3,
    gossip = "骑士团冲锋时抢先手。趁他们列队，一个个收拾要省力些。", note = 24,
  })
end

function block.NPC_Floor45_30002()
  pedlar("NPC_Floor45_30002", {
    pitch = "状元汤一碗，喝了生命加一千五，", price = 800, life = 1500,
    gossip = "圣水留到最后喝，攻防越高，它越补。", note = 25,
  })
end

function block.NPC_Floor47_30002()
  pedlar("NPC_Floor47_30002", {
    pitch = "地震卷轴，一层的砖墙说塌就塌。别嫌贵，", price = 2800, item = EARTHQUAKE_SCROLL, count = 1,
    gossip = "要我说，就用在二十七层的粮仓。", note = 26,
  })
end

function block.NPC_Floor12_30002()
  say("key_cutter", "现配黄钥匙，要多少有多少，一把<color=yellow>" .. KEY_PRICE .. "金币</color>。")
  if buys("key_cutter", KEY_PRICE) then
    var.NPC_Floor12_30002_Times = var.NPC_Floor12_30002_Times + 1
    AddItem(YELLOW_KEY, 1)
    PlaySound("res/Audios/item")
  end
end
