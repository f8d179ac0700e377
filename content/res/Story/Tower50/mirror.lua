-- The basement, and the tower's reflection under its well: floors -10 to -1.

function block.Floor0_RatCatcher()
  say("rat_catcher", "这地下室修得像枚铜钱，钱眼里那枚才是宝贝：带着它，怪物掉的金币翻倍。")
  say("rat_catcher", "看着它的守财奴可不好惹。等你从秋库回来再说，不过也别太晚。")
  AddNotepad(15)
end

function block.Floor0_Well()
  if not var.PrincessMet then
    say("井水里映着一整座倒过来的晶阁。井沿上刻着：「死当重地，账房以外止步。」")
    return
  end
  say("hero", "龚珠让我来查账。")
  say("井水往两边退开，露出一圈旋涡。")
  Remove("NPC/Floor0_Well")
  FadeIn("Stairs/StairsDown", 0.4)
  wait(0.6)
end

function block.Mirror1_Echo()
  say("echo", "这里是倒影……倒影。过了期没人赎的东西，都沉在这十层……十层。")
  say("echo", "飞行器在水里飞不起来。走到头，就能回到真的第十层……第十层。")
  AddNotepad(16)
end

function block.Mirror10_Boss_AFTER_DIE()
  say("first_debtor", "我是当年的老村长。手印是我按的，我没脸回去，就把自己也当了。")
  say("first_debtor", "票在这儿：「谷米三百石，三年为期。」第二年就还清了啊……拿去，当着他的面念。")
  var.HasFirstTicket = true
  ShowPopTips("获得头一张当票")
  AddNotepad(17)
  for seal = 1, 3 do OpenDoor("Mirror10_Seal_" .. seal, false) end
  wait(0.5)
end
