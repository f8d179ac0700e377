/*
 * Draws a fight that is worked out elsewhere. SetData must come first, since it fills both sides
 * and remembers the monster's image on the board; each strike then updates one side's life and
 * damage number and adds a burst and a sound. Meanwhile Update keeps copying the board image, so
 * that the portrait changes with it.
 */
#include "tower/windows/UIBattle.h"

#include "platform/engine/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "services/SimpleFrameAnimation.h"
#include "tower/SoundManager.h"
#include "tower/board/BoardMonster.h"
#include "tower/board/HeroAttributes.h"

namespace {

void ShowLife(const Node& side, int hp) {
    side.Get<Label>("hpText").SetText(hp);
    side.Get<ProgressBar>("hpBar").SetValue(static_cast<float>(hp));
}

template <class Fighter>
void ShowFighter(const Node& side, const std::string& name, const Fighter& fighter) {
    side.Get<Label>("nameText").SetText(name);
    side.Get<Label>("atkText").SetText(fighter.ATK);
    side.Get<Label>("defText").SetText(fighter.DEF);
    side.Get<Label>("speedText").SetText(fighter.SPEED);
    // The opening life becomes the full bar: at 400, a later value of 300 fills three quarters.
    side.Get<ProgressBar>("hpBar").SetMax(static_cast<float>(fighter.HP));
    ShowLife(side, fighter.HP);
}

} // namespace

void UIBattle::SetData(const HeroAttributes& player, const BoardMonster& monster) {
    const Node& enemy = Get("enemy");
    ShowFighter(Get("hero"), player.playerName, player);
    ShowFighter(enemy, monster.monsterName.empty() ? monster.Name() : monster.monsterName, monster);
    figure_ = monster.GetNode().To<Image>();
    ShowEnemyAvatar();
    if (monster.isMagicAttak()) {
        enemy.Get<Label>("atkTitleText").SetText("<color=red>魔攻</color>");
        enemy.Get<Label>("atkText").SetColor(Color::Parse("red").value());
        BoardMonster::ShowAsMagic(enemy.Get("avatar"));
    }
}

void UIBattle::ShowEnemyAvatar() const {
    if (figure_) {
        Get<Image>("enemy/avatar").SetSprite(figure_->GetSprite());
    }
}

// The life is drawn as given, not worked out from the damage; a damage of 35 appears as -35.
void UIBattle::ShowStrike(std::string_view fighter, int damage, int hp) const {
    const Node& side = Get(fighter);
    ShowLife(side, hp);
    side.Get<Label>("damageText").SetText(-damage);
    ShowBoom(side.Get("avatar").WorldBounds().Center());
    SoundManager::PlaySound(SoundManager::fight);
}

void UIBattle::ShowBoom(Vec2 position) const {
    Node& boom = Get("boom");
    boom.SetActive(true);
    // Half the size is taken off to centre the burst: centre (200, 150) and size 80 by 60 give
    // (160, 120).
    boom.SetWorldPosition(position - boom.Size() / 2);
    boom.GetComponent<SimpleFrameAnimation>()->PlayOnce(
        {&boom, [&boom] { boom.SetActive(false); }});
}
