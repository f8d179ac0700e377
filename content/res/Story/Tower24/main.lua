-- The story of the 24-floor tower. The lamp at its top lights the valley's mornings, and has been
-- failing for forty days; the hero is the carrier who brings its oil.
--
-- The game can be closed in the middle of a block, so a block makes its changes together, with no
-- line of dialogue between them.

-- Shared with the game's code.
public {
  DIFFICULT = "classic", GameVersion = "", Gifts = "",
  IsKill_16_Boss = false, IsKill_21_Boss = false,
  NPC_DaoZei_TALKED = false, GetMoil = false,
  HeartGoblet = false, FireGoblet = false, GetMoil_Talk = false, GetCross = false,
  Shop1 = false, Shop2 = false, Shop3 = false, Shop4 = false, Shop5 = false, Shop6 = false,
  NoHurtMonster = 0, HurtMonsterAfter11Floor = 0,
  ShopBuyHP = 0, ShopBuyATK = 0, ShopBuyDEF = 0, ShopBuyLevel = 0,
}

-- The story's own.
public {
  PrologueTold = false, RateChosen = false, FairyMet = false, CrossUsed = false,
  CatsFound = 0, WestSluiceOpen = false, EastSluiceOpen = false, LampsLit = 0,
  StargazerCalled = false, IceGoblet = false, PrincessMet = false,
  MirrorEntered = false, DragonSealed = false, SealBroken = false, CellarWon = false,
}
private { RateAsked = false }

speaker("hero", "勇者", "res/Sprites/hero")
speaker("fairy", "灯芯仙子", "res/Sprites/Npcs/fairy")
speaker("princess", "司灯公主", "res/Sprites/Npcs/princess")
speaker("locksmith", "锁匠阿九", "res/Sprites/Npcs/locksmith")
speaker("grinder", "磨刀匠", "res/Sprites/Npcs/grinder")
speaker("tinker", "补锅匠", "res/Sprites/Npcs/tinker")
speaker("swordsmith", "铸剑师", "res/Sprites/Npcs/swordsmith")
speaker("shieldsmith", "铸盾师", "res/Sprites/Npcs/shieldsmith")
speaker("stargazer", "守星人", "res/Sprites/Npcs/stargazer")
speaker("cat", "煤球", "res/Sprites/Npcs/cat")
speaker("tablet", "告示", "res/Sprites/Npcs/tablet")
speaker("red_lord", "红衣魔王", "res/Sprites/Monsters/red_lord")
speaker("wraith_lord", "冥灵魔王", "res/Sprites/Monsters/wraith_lord")
speaker("blood_shadow", "血影", "res/Sprites/Monsters/blood_shadow")
speaker("dragon", "魔龙", "res/Sprites/Monsters/dragon")

chapter "courtyard"
chapter "waterways"
chapter "forge"
chapter "observatory"
chapter "mirror"
chapter "cat"

function block.NPC_Shop1() OpenShop(1) end
function block.NPC_Shop2() OpenShop(2) end
function block.NPC_Shop3() OpenShop(3) end
function block.NPC_Shop4() OpenShop(4) end
function block.NPC_Shop5() OpenShop(5) end
function block.NPC_Shop6() OpenShop(6) end
