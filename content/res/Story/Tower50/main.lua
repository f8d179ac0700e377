-- The story of the 50-floor tower. The crystal tower is a pawnshop: in a famine the valley pawned
-- its four seasons there, and the interest has been growing ever since. The hero comes on a rumour
-- of a captive princess, and stays to settle the account.

-- Shared with the game's code.
public {
  DIFFICULT = "", GameVersion = "", Gifts = "", ItemsGeted = "",
  OPENED_DOORS = "", DIE_MONSTERS = "", HIDDEN_WALLS = "",
  NoHurtMonster = 0, Floor23_HiddenWall_Count = 0,
  SHOP_COUNT = 0, Shop_4 = 0, Shop_12 = 0, Shop_32 = 0, Shop_46 = 0,
  Shop4 = false, Shop12 = false, Shop32 = false, Shop46 = false,
  ShopBuyHP = 0, ShopBuyATK = 0, ShopBuyDEF = 0,
  NPC_Floor6_30002_TALKED = false, NPC_Floor7_30002_TALKED = false,
  NPC_Floor12_30002_1_TALKED = false, NPC_Floor15_30002_TALKED = false,
  NPC_Floor31_30002_TALKED = false, NPC_Floor38_30002_TALKED = false,
  NPC_Floor39_30002_TALKED = false, NPC_Floor45_30002_TALKED = false,
  NPC_Floor47_30002_TALKED = false, NPC_Floor12_30002_Times = 0,
}

-- The story's own. A new game starts them all at false or 0, whatever stands here.
public {
  PrologueTold = false, ThiefFreed = false, PrincessMet = false, FogRewarded = false,
  BellsRung = 0, Sealed = false, AbacusBroken = false, HasFirstTicket = false,
}

speaker("hero", "勇者", "res/Sprites/hero")
speaker("lord", "大朝奉", "res/Sprites/Npcs50/lord")
speaker("porter", "老门房", "res/Sprites/Npcs50/porter")
speaker("thief", "小偷阿钻", "res/Sprites/Npcs50/thief")
speaker("appraiser", "估价商人", "res/Sprites/Npcs50/appraiser")
speaker("pedlar", "货郎", "res/Sprites/Npcs50/pedlar")
speaker("key_cutter", "配匙匠", "res/Sprites/Npcs50/key_cutter")
speaker("gardener", "花匠", "res/Sprites/Npcs50/gardener")
speaker("poet", "穷秀才", "res/Sprites/Npcs50/poet")
speaker("miner", "老矿工", "res/Sprites/Npcs50/miner")
speaker("widow", "提灯婆婆", "res/Sprites/Npcs50/widow")
speaker("fog_child", "雾里的孩子", "res/Sprites/Npcs50/fog_child")
speaker("princess", "龚珠", "res/Sprites/Npcs50/princess")
speaker("miller", "磨坊主", "res/Sprites/Npcs50/miller")
speaker("hawker", "狐狸小贩", "res/Sprites/Npcs50/hawker")
speaker("clerk", "小学徒", "res/Sprites/Npcs50/clerk")
speaker("examiner", "算学先生", "res/Sprites/Npcs50/examiner")
speaker("rat_catcher", "捕鼠人", "res/Sprites/Npcs50/rat_catcher")
speaker("echo", "回声", "res/Sprites/Npcs50/echo")
speaker("spring_keeper", "春库掌柜", "res/Sprites/Monsters50/spring_keeper")
speaker("vampire", "吸血鬼", "res/Sprites/Monsters50/vampire")
speaker("abacus", "铁算盘", "res/Sprites/Monsters50/abacus")
speaker("reaper", "秋库掌柜", "res/Sprites/Monsters50/reaper")
speaker("captain", "骑士队长", "res/Sprites/Monsters50/captain")
speaker("deputy", "二朝奉", "res/Sprites/Monsters50/deputy")
speaker("first_debtor", "头一位当客", "res/Sprites/Monsters50/first_debtor")

chapter "prologue"
chapter "spring"
chapter "summer"
chapter "autumn"
chapter "winter"
chapter "crystal"
chapter "thanks"
chapter "mirror"
chapter "trade"
chapter "endings"
