/*
 * Shows short texts that fly out from a marker on either side of a battle and then vanish.
 * ShowDelta turns a number into text and colour, InitJump creates the node, and UpdateJumps moves
 * and removes the nodes as time passes. Both sides run through the same code; the side's direction
 * mirrors stacking and flight.
 */
#include "battle/windows/JumpingNumbers.h"

#include "core/CommonSetting.h"
#include "core/RcrsSetting.h"
#include "core/SceneUtils.h"
#include "platform/base/Time.h"
#include "platform/base/Timers.h"
#include "platform/ui/Label.h"
#include "platform/ui/UIPackage.h"

#include <algorithm>

namespace Deepward {

using namespace CommonSetting;

JumpingNumbers::JumpingNumbers(Node& enemySpawnPoint, Node& allySpawnPoint)
    : sides_{{TeamTag::Enemy, {enemySpawnPoint, -1}}, {TeamTag::Ally, {allySpawnPoint, 1}}} {
    Timers::AddUpdate({this, &JumpingNumbers::UpdateJumps});
}

void JumpingNumbers::ShowDelta(int delta, TeamTag tag) {
    if (delta == 0) {
        InitJump(STRING_JUMP_MISS, RcrsSetting::COLOR_WHITE, tag);
    } else if (delta < 0) {
        InitJump(std::to_string(delta), RcrsSetting::COLOR_BATTLE_RED, tag);
    } else {
        InitJump("+" + std::to_string(delta), RcrsSetting::COLOR_BATTLE_GREEN, tag);
    }
}

void JumpingNumbers::InitJump(const std::string& content, Color color, TeamTag tag) {
    Side& side = sides_.at(tag);
    // The cooldown restarts at JUMP_LIFETIME with each number, so the difference is the time since
    // the newest one. With a lifetime of 2 and a cooldown of 1.9, 0.1 has passed.
    const bool followsClosely = JUMP_LIFETIME - side.cooldown < JUMP_INTERVAL;
    side.offset = followsClosely ? side.offset + JUMP_CONTINUOUS_OFFSET : 0;
    side.cooldown = JUMP_LIFETIME;

    Node& node = *UIPackage::CreateObject("City", "JumpCom", side.spawnPoint->Parent());
    node.SetPosition(side.spawnPoint->Position() + Vec2{0, side.offset * side.direction});
    Label& text = node.Get<Label>("infoText");
    text.SetText(content);
    text.SetColor(color);
    text.SetAlpha(0);
    side.jumps.push_back({node, JUMP_LIFETIME});
}

void JumpingNumbers::UpdateJumps() {
    for (auto& [tag, side] : sides_) {
        side.cooldown = std::max(side.cooldown - Time::DELTA, 0.0F);
        for (Jump& jump : side.jumps) {
            // Checked before the countdown, so a node gets one last move with a negative rest and
            // is destroyed in the next update.
            if (jump.restTime < 0) {
                jump.node->Destroy();
                continue;
            }
            jump.restTime -= Time::DELTA;
            Utils::FlyTo(*jump.node, JUMP_LIFETIME, jump.restTime, JUMP_DIRECTION * side.direction,
                         JUMP_TRANSPARENCY_DURATION);
        }
        // Erasing waits until the loop is over, because it would invalidate the iteration.
        std::erase_if(side.jumps, [](const Jump& jump) { return !jump.node; });
    }
}

} // namespace Deepward
