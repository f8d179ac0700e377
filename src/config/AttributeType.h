/*
 * Numbers the attributes that the config tables refer to. EntryDBManager casts a value to int as
 * the first part of its row key, so the numbers must agree with the table's group column.
 */
#pragma once

namespace Deepward {

/// What an armament or an allocated point improves; the first four take points.
enum class AttributeType {
    Strength = 1,
    Intelligence = 2,
    Skill = 3,
    // Will at strengthen level 2 and identify level 3 is looked up under 4, 2, 3.
    Will = 4,
    AttackAdded = 5,
    BuffDamageAddend = 6,
    WorriorAttackMultiplier = 7,
    WizardAttackMultiplier = 8,
    GuardAttackMultiplier = 9,
    FlightAttackMultiplier = 10,
    ShooterAttackMultiplier = 11,
    HealthMultiplier = 12,
    DeffenceAddend = 13,
    AccuracyAddend = 14,
    DodgeAddend = 15,
    CureMultiplier = 16,
    BuffDamageMultiplier = 17,
    CarryLimitAddend = 18,
    WorriorDefendAddend = 19,
    WizardDefendAddend = 20,
    GuardDefendAddend = 21,
    FlightDefendAddend = 22,
    ShooterDefendAddend = 23,
    WorkerAddend = 24,
    ImmulateCoinAddend = 25,
    ArmorPierceMultiplier = 26,
    HealthAddend = 27,
    SpeedAddend = 28,
    All = 29,
};

} // namespace Deepward
