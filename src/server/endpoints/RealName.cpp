/*
 * Checks a name and an identity card number, then tells whether the holder may play now: adults at
 * any hour, minors in one evening hour on three days of the week. The birth date inside the number
 * must exist and must not lie in the future.
 */
#include "server/Endpoints.h"

#include "platform/base/Strings.h"

#include <chrono>

// No registry is asked and nothing is kept: the number's own check digit and birth date decide.
namespace Server::Endpoints {
namespace {

using namespace std::chrono;

constexpr std::size_t CARD_LENGTH = 18;
constexpr int MIN_NAME_CHARACTERS = 2;
constexpr years ADULT_AGE{18};
constexpr hours MINORS_HOUR{20};

bool HasValidCheckDigit(const std::string& card) {
    if (card.size() != CARD_LENGTH || card.find_first_not_of("0123456789") < CARD_LENGTH - 1) {
        return false;
    }
    // ISO 7064, MOD 11-2.
    int sum = 0;
    for (std::size_t i = 0; i < CARD_LENGTH - 1; ++i) {
        // Works from the left, doubling and reducing at each digit. The remainder picks the
        // expected last character below: 0 demands '1', 2 demands 'X'.
        sum = (sum + card[i] - '0') * 2 % 11;
    }
    return (card.back() == 'x' ? 'X' : card.back()) == "10X98765432"[sum];
}

year_month_day BirthDate(const std::string& card) {
    const auto digits = [&](int at, int count) { return std::stoi(card.substr(at, count)); };
    return year(digits(6, 4)) / digits(10, 2) / digits(12, 2);
}

bool MinorsMayPlay(sys_seconds localTime) {
    const sys_days today = floor<days>(localTime);
    const weekday day(today);
    return (day == Friday || day == Saturday || day == Sunday) &&
           floor<hours>(localTime - today) == MINORS_HOUR;
}

} // namespace

Json VerifyIdCard(const Call& call) {
    const std::string& name = call.form.Text("idCardName");
    const std::string& card = call.form.Text("idCard");
    const sys_seconds localTime{seconds(call.LocalTime())};
    const year_month_day today(floor<days>(localTime));
    // BirthDate parses unchecked digits and can return an impossible date, so the check digit test
    // comes first and ok() second.
    if (Strings::Length(name) < MIN_NAME_CHARACTERS || !HasValidCheckDigit(card) ||
        !BirthDate(card).ok() || BirthDate(card) > today) {
        throw Refusal("姓名或身份证号码有误，请检查后重试");
    }
    // A birth date of 29 February 2004 gives 29 February 2022, which compares after the 28th, so
    // adulthood starts on 1 March.
    const bool canPlay = BirthDate(card) + ADULT_AGE <= today || MinorsMayPlay(localTime);
    return {{"idCard", card},
            {"name", name},
            {"canPlay", canPlay},
            {"disableMsg", canPlay ? "" : "未成年人仅可在周五、周六、周日的20时至21时进行游戏"}};
}

Json RecordAgeCheck(const Call& call) {
    call.form.Long("ageRange");
    return Json::object();
}

} // namespace Server::Endpoints
