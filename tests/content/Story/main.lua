public { Answer = 0 }
speaker("guard", "守门人", "test/ogre")

function block.Gate()
  say("guard", "此门之后便是<color=yellow>深渊</color>，你想好了吗？")
  var.Answer = choose("进去", "再等等")
  say("guard", "随你。")
end
