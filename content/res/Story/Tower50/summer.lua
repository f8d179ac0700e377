-- Floors 11 to 20.

function block.Floor18_Miner()
  say("miner", "镐在西北角的巷道尽头。它只挖得动砖墙，刻着回纹的石头和水晶都不成，而且一挖就断。")
  say("miner", "东北角封着一窝宝石。不过听说四十层的骑士队长，最怕有人不走正门。")
  AddNotepad(5)
end

function block.Floor20_GridTrigger()
  Remove("GridTrigger/Floor20_GridTrigger")
  PlayBgMusic("res/Audios/Tower50/bg20FBgMusic", true)
  say("vampire", "夏天归我管，利息也归我收。我不要金币，只要一点点血。孩子们，先尝尝。")
  for mosquito = 1, 2 do
    local name = "Floor20_Swarm_" .. mosquito
    FadeIn("Monsters/" .. name, 0.2)
    TweenTo("Monsters/" .. name, 2 + 2 * mosquito, 5, 0.3)
    wait(0.4)
    BeBattle(name)
    wait(0.8)
  end
end

function block.Floor20_Boss_AFTER_DIE()
  say("vampire", "嗡……我明明只叮了一小口……")
  for seal = 1, 3 do OpenDoor("Floor20_Seal_" .. seal, false) end
  PlayBgMusic("res/Audios/Tower50/BGM_11_20", true)
  say("远处滚过一声闷雷，蝉一齐叫了起来。<color=red>夏天</color>回到了梣木谷。")
  call "SummersThanks"
end
