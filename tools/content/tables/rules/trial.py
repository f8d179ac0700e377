"""The tables of the trial."""

from tables.rules.common import check_exact_keys, check_filled, check_within

ENEMY_ROOM, BOSS_ROOM = 1, 3
LEVELS = range(1, 17)
DAMAGE_STEP = 10
HEX_DIGITS = set("0123456789abcdefABCDEF")


def check(db):
    for table, count in (
        (db.RogueDiffcult, 6),
        (db.RogueLayer, len(LEVELS)),
        (db.RogueWeight, 5),
        (db.RogueRoom, 9),
        (db.RogueChest, 4),
    ):
        check_exact_keys(db, table, range(1, count + 1))
    for difficulty in db.RogueDiffcult:
        check_within(db, difficulty, "healthMult", 1)
        is_whole = difficulty.dmgMult >= DAMAGE_STEP and difficulty.dmgMult % DAMAGE_STEP == 0
        db.expect(is_whole, difficulty, "dmgMult", "only whole tens count")
        is_colour = len(difficulty.color) == 6 and set(difficulty.color) <= HEX_DIGITS
        db.expect(is_colour, difficulty, "color", 'is six hexadecimal digits without "#"')
    for level in db.RogueLayer:
        _level(db, level)
    chances = [room.chance for room in db.RogueWeight]
    for room in db.RogueWeight:
        check_within(db, room, "chance", 1)
        db.expect(
            chances.count(room.chance) == 1, room, "chance", "weights are told apart by value"
        )
    for room in db.RogueRoom:
        check_filled(db, room, "moster")
    for chest in db.RogueChest:
        check_within(db, chest, "weight", 1)


def _level(db, level):
    rooms = level.isRoomType
    if level.id == LEVELS[0]:
        db.expect(rooms == [ENEMY_ROOM], level, "isRoomType", "the first level holds only enemies")
    elif level.id == LEVELS[-1]:
        db.expect(rooms == [BOSS_ROOM], level, "isRoomType", "the last level holds only the boss")
    else:
        db.expect(rooms and BOSS_ROOM not in rooms, level, "isRoomType", "needs rooms, and no boss")
