"""The tables whose rows follow a formula, made from the short lists in tables/formulas/."""

import itertools

from tables import ids
from tables.rows import Row
from tables.schema import Column, TableSchema

ATTRIBUTE_GAIN_PER_STRENGTHEN = 0.25
ATTRIBUTE_GAIN_PER_IDENTIFY = 0.2
PRIMARY_GAIN_PER_STRENGTHEN = 0.2
IDENTIFY_NAMES = ("初鉴", "细鉴", "精鉴", "神鉴")
TRACK_LEVELS = 10
TRACK_TOP_COST = 600
TRACK_COST_GROWTH = 3.3
SCRAP, IDENTIFY_TOOL, RECAST_SPARK, WASH_WATER = 30035, 30032, 30033, 30034

_INPUTS = {
    "Attributes": "type name:text low high display_time count_time value_system",
    "Blueprints": "blueprint tier set_slot primary base_value second_entry:ints little_entry:ints",
    "Qualities": "quality_name:text box:text probability entry_num identify strengthen "
    "identify_odds:ints identify_need_num cost_factor armor_break",
    "Tracks": "id name:text url:text column:text top_bonus growth_percent message:text",
}
_QUALITY_COLUMNS = (
    "quality_name box probability entry_num identify strengthen identify_odds identify_need_num"
).split()


def _read(db, name):
    columns = [Column.parse(word) for word in _INPUTS[name].split()]
    return db.read(f"formulas/{name}", TableSchema(name, [columns[0].name], columns))


def _copy(row, columns):
    return {column: row[column] for column in columns}


def entries(db):
    """Strengthening lifts an attribute's whole range; identifying lifts its top."""
    levels = itertools.product(ids.ARMAMENT_STRENGTHEN_LEVELS, enumerate(IDENTIFY_NAMES))
    for kind, (strengthen, (identified, label)) in itertools.product(
        _read(db, "Attributes"), levels
    ):
        factor = 1 + ATTRIBUTE_GAIN_PER_STRENGTHEN * strengthen
        top_factor = factor * (1 + ATTRIBUTE_GAIN_PER_IDENTIFY * identified)
        cells = _copy(kind, ("display_time", "count_time", "value_system")) | dict(
            group=kind.type,
            entry_name=kind.name,
            strengthen_lv=strengthen,
            identify_lv=identified + 1,
            identify_name=label,
            attribute_range=[round(kind.low * factor), round(kind.high * top_factor)],
        )
        yield Row(db.Entry.schema, kind.place, cells)


def forge_results(db):
    """Every blueprint at every quality; later operations cost more with both."""
    for plan, quality in itertools.product(_read(db, "Blueprints"), _read(db, "Qualities")):
        if plan.blueprint not in db.SetSlots:
            raise plan.fault("blueprint", f"SetSlots has no row {plan.blueprint}")
        blueprint = db.SetSlots[plan.blueprint]
        cost = plan.tier * quality.cost_factor
        cells = _copy(plan, ("set_slot", "primary", "second_entry", "little_entry"))
        cells |= _copy(quality, _QUALITY_COLUMNS) | dict(
            name=blueprint.id,
            slot_name=blueprint.name,
            image=blueprint.url,
            armor_break=quality.armor_break if plan.set_slot == ids.WEAPON else 0,
            disassembly_get=SCRAP,
            disassembly_get_need=2 * cost,
            identify_need=IDENTIFY_TOOL,
            recast_need=RECAST_SPARK,
            recast_need_num=cost,
            baptism_need=WASH_WATER,
            baptism_need_num=plan.tier + quality.cost_factor // 2,
        )
        yield Row(db.Forge.schema, plan.place, cells)


def primary_values(db):
    """A share of the base value, and at least 1, is added at each strengthen level."""
    for plan, level in itertools.product(_read(db, "Blueprints"), ids.ARMAMENT_STRENGTHEN_LEVELS):
        step = max(1, round(plan.base_value * PRIMARY_GAIN_PER_STRENGTHEN))
        value = plan.base_value + step * level
        cells = dict(item_id=plan.blueprint, strengthen_lv=level, attribute=value)
        yield Row(db.Primary.schema, plan.place, cells)


def track_levels(db):
    """Bonus and cost are powers of the level that reach their top at the last one."""
    for track, level in itertools.product(_read(db, "Tracks"), range(1, TRACK_LEVELS + 1)):
        share = level / TRACK_LEVELS
        bonus = max(level, round(track.top_bonus * share ** (track.growth_percent / 100)))
        cells = _copy(track, ("id", "name", "url", "message")) | {
            "LV": level,
            track.column: bonus,
            "need_num": level + round((TRACK_TOP_COST - TRACK_LEVELS) * share**TRACK_COST_GROWTH),
            "desc": f"{track.message}共提高 {bonus}",
        }
        yield Row(db.Strengthen.schema, track.place, cells)


BY_TABLE = {
    "Entry": entries,
    "Forge": forge_results,
    "Primary": primary_values,
    "Strengthen": track_levels,
}
