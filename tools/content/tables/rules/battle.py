"""Heroes, monsters, their classes and their skills."""

from tables import ids
from tables.rules.common import (
    check_exact_keys,
    check_filled,
    check_no_cycle,
    check_price,
    check_within,
)

CLASSES = range(1, 6)
MAX_STARS = 6
TENTHS = 10
BOSS_RAGE_DURATION = 1200
LEAST_FREEZE_DURATION = 10
LEAST_REVIVE_INTERVAL = 6000
CUSTOMIZED_TIMING, LAST_TIMING = 0, 3
ENEMY_CLIPS = [
    f"{name}EnemyMovieClip"
    for name in (
        "Bleed Revive Shield Gid Trample Weaken Burn Light Ice Dragon"
        " _Poison _Cure _Vampire _Purify _Dodge _Slow _Rage"
    ).split()
]
#: The battle window's animations for the allies, each with the place that holds it.
ALLY_CLIPS = {
    f"{name}AllyMovieClip": place
    for place, names in {
        1: "Cure Burn Vampire Clean _Thunder _Revive _Shield _Dodge",
        2: "Bleed Weaken Poison _Trample _Rend _Stun _Slow",
        3: "Freeze",
    }.items()
    for name in names.split()
}
OWN_SIDE_KINDS = (ids.CURE, ids.REVIVE, ids.PURIFY, ids.DODGE, ids.RAGE)


def check(db):
    check_exact_keys(db, db.Control, CLASSES)
    _heroes(db)
    for monster in (*db.Monster, *db.RogueMonster):
        check_filled(db, monster, "name", "monster_type", "moster_head")
        _thaws(db, monster)
        for column, least in (("HP", 1), ("SPEED", 1), ("dodge", 0)):
            check_within(db, monster, column, least)
    for monster in db.Monster:
        _drops(db, monster)
    for point in db.MapPoint:
        if point.point_type == ids.BOSS and db.expect(
            point.boss_id, point, "boss_id", "needs its boss"
        ):
            _world_boss(db, db.Monster[point.boss_id])
    for skill in db.ExtraSkill:
        _skill(db, skill)
        _animations(db, skill)
    in_use = {
        skill.skill_farther for row in (*db.Hero, *db.Monster) for skill in _skills_of(db, row)
    }
    for kind in ids.BUFF_KINDS:
        db.expect_of_table(kind in in_use, db.ExtraSkill, f"no fighter has a skill of kind {kind}")


def _skills_of(db, fighter):
    return [db.ExtraSkill[skill] for skill in fighter.extra_skill]


def _heroes(db):
    for hero in db.Hero:
        check_filled(db, hero, "name", "hero_type", "message")
        check_price(db, hero, *ids.NEEDS)
        check_within(db, hero, "HP", 1)
        check_within(db, hero, "SPEED", 1)
        check_within(db, hero, "level", 1, MAX_STARS)
        if hero.pre_point:
            db.expect(
                db.MapPoint[hero.pre_point].point_type == ids.BAR, hero, "pre_point", "is no bar"
            )
    check_no_cycle(db, db.Hero, "pre_hero_id")
    refugees = [hero for hero in db.Hero if hero.pre_point == ids.TUTORIAL_BAR]
    for hero in (db.Hero[ids.RECRUIT], *refugees):
        db.expect(not hero.pre_hero_id, hero, "pre_hero_id", "a first hero has no predecessor")
        db.expect(hero.skill_type == ids.ATTACKER, hero, "skill_type", "a first hero must attack")
    for hero in refugees:
        db.expect(
            not hero.amounts(*ids.NEEDS), hero, "need1", "in the tutorial nothing can be paid"
        )


def _thaws(db, monster):
    """The ice on a hero's card melts only with timing 0, and only after it has formed."""
    for skill in _skills_of(db, monster):
        if skill.skill_farther == ids.FREEZE:
            lasts = skill.duration >= LEAST_FREEZE_DURATION
            melts = lasts and skill.anim_timing == CUSTOMIZED_TIMING
            db.expect(melts, monster, "extra_skill", "its freeze would never leave the hero's card")


def _drops(db, monster):
    for column in ("drop_item1", "drop_item2"):
        if monster[column]:
            check_filled(db, monster, column + "_num")
            is_loot = monster[column] not in (ids.GEM, ids.ENERGY)
            db.expect(is_loot, monster, column, "gems and energy are never dropped")


def _world_boss(db, boss):
    check_filled(db, boss, "boss_title", "desc", "EXP")
    skills = _skills_of(db, boss)
    heals = any(skill.skill_farther in (ids.CURE, ids.REVIVE) for skill in skills)
    db.expect(not heals, boss, "extra_skill", "healing would make the damage report negative")
    rages = any((s.skill_farther, s.duration) == (ids.RAGE, BOSS_RAGE_DURATION) for s in skills)
    db.expect(rages, boss, "extra_skill", "the help promises a rage after 120 seconds")


def _skill(db, skill):
    kind = skill.skill_farther
    db.expect(kind in ids.BUFF_KINDS, skill, "skill_farther", "no such kind of effect")
    check_filled(db, skill, "skill_name", "skill_content")
    if kind in OWN_SIDE_KINDS:
        db.expect(skill.chase_role > 0, skill, "chase_role", "this kind aims at its own side")
    if kind == ids.BLEED:
        db.expect(skill.chase_role <= 0, skill, "chase_role", "this kind aims at the other side")
        db.expect(skill.duration % TENTHS, skill, "duration", "whole seconds lose the last tick")
    if kind == ids.REVIVE:
        check_within(db, skill, "interval", LEAST_REVIVE_INTERVAL)
    if kind == ids.RAGE:
        db.expect(skill.interval > 2 * skill.duration, skill, "interval", "a recast fires it early")


def _animations(db, skill):
    check_within(db, skill, "anim_timing", CUSTOMIZED_TIMING, LAST_TIMING)
    shows = skill.anim_timing != CUSTOMIZED_TIMING or skill.skill_farther == ids.FREEZE
    db.expect(shows, skill, "anim_timing", "0 shows nothing but a freeze")
    db.expect(skill.anim_enemy in ("", *ENEMY_CLIPS), skill, "anim_enemy", "no such animation")
    if skill.anim_ally and db.expect(
        skill.anim_ally in ALLY_CLIPS, skill, "anim_ally", "no such animation"
    ):
        place = ALLY_CLIPS[skill.anim_ally]
        db.expect(skill.ally_place == place, skill, "ally_place", f"that animation is at {place}")
