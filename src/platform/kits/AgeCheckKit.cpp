/*
 * Asks for the player's age through KitPrompt and turns the answer into a result code for the
 * callback given to Start. Start must come before Check, which needs its game id and callbacks. An
 * unusable answer makes OnAnswer ask again, until the answer is usable or the prompt is closed.
 */
#include "platform/kits/AgeCheckKit.h"

#include "platform/base/DateTime.h"
#include "platform/base/Strings.h"

#include <fmt/format.h>

namespace {

constexpr int ADULT_AGE = 18;
constexpr int MAX_AGE = 150;

int RangeOf(int age) {
    // Runs from the highest bound down, so the first match is the right one: 17 gives 16, 12 gives
    // 8 and 7 gives 0.
    for (const int least : {ADULT_AGE, 16, 8}) {
        if (age >= least) {
            return least;
        }
    }
    return 0;
}

bool IsMinorsHour() {
    // Weekday from 1 for Monday to 7 for Sunday, then the hour: "5 20" covers Friday from 20:00 to
    // 20:59.
    const std::string dayAndHour = DateTime::Now().Format("%u %H");
    return dayAndHour == "5 20" || dayAndHour == "6 20" || dayAndHour == "7 20";
}

} // namespace

void AgeCheckKit::Start(const std::string& gameId, const Callback<int, std::string>& onResult,
                        const Callback<std::string>& onError) {
    gameId_ = gameId;
    onResult_ = onResult;
    onError_ = onError;
}

void AgeCheckKit::Check(const std::string& userId, bool isStoreAccount) {
    if (gameId_.empty() || userId.empty()) {
        onError_("the game or the user is not named");
    } else {
        Ask(fmt::format("请填写你的年龄。\n它只用于限制未成年人的游戏时间，对{}有效。",
                        isStoreAccount ? "这个商店账号" : "这台设备"));
    }
}

void AgeCheckKit::Ask(const std::string& explanation) {
    KitPrompt::Ask({.heading = "年龄确认", .explanation = explanation, .prompt = "周岁"},
                   {this, &AgeCheckKit::OnAnswer});
}

void AgeCheckKit::OnAnswer(const KitPrompt::Answer& answer) {
    if (!answer) {
        onResult_(CLOSED, "");
        return;
    }
    // Text that is not a number becomes 0 and so fails the range check below, like an age of 0 or
    // 151.
    const int age = Strings::ParseInt(*answer).value_or(0);
    if (age < 1 || age > MAX_AGE) {
        Ask("请用数字填写你的年龄，例如 25。");
        return;
    }
    // Set before the callback, which can then read AgeRange.
    ageRange_ = RangeOf(age);
    if (age >= ADULT_AGE) {
        onResult_(PASSED, "");
    } else {
        onResult_(IsMinorsHour() ? MINOR_MAY_PLAY : NO_TIME_LEFT, "健康游戏提示");
    }
}
