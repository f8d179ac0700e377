/*
 * Holds one tower's achievement table and the ones earned, both keyed by id. Books are registered
 * per game as functions, and looking one up makes sure its data is loaded. A derived book listens
 * for events and passes its rules to Apply, which calls the derived Add; that may go on to Grant,
 * which records, saves and shows a tip. DoAdd is the shared gate for new entries, so unknown ids
 * and repeats stop there.
 */
#include "tower/achievements/AchievementBook.h"

#include "platform/base/Strings.h"
#include "platform/storage/SaveJson.h"
#include "platform/story/Flowchart.h"
#include "services/UIManager.h"
#include "tower/board/StoryBridge.h"
#include "tower/save/TrySave.h"

#include <algorithm>

void to_json(Json& json, const AchievementStruct& earned) {
    json = {{"id", earned.id}, {"timestamp", earned.timestamp}};
}

void from_json(const Json& json, AchievementStruct& earned) {
    json.at("id").get_to(earned.id);
    json.at("timestamp").get_to(earned.timestamp);
}

namespace {

constexpr std::size_t FIELD_COUNT = 5;
constexpr float TIP_SECONDS = 6;

// Holds functions, not books, so registering a game neither builds its book nor reads its save.
std::map<std::string, AchievementBook& (*)()> books;

// "1.9.2" gives {1, 9, 2}; a part that is not a number counts as 0.
std::vector<int> VersionNumbers(const std::string& version) {
    std::vector<int> numbers;
    for (const std::string& part : Strings::Split(version, '.')) {
        numbers.push_back(Strings::ParseInt(part).value_or(0));
    }
    return numbers;
}

const std::string& StoryText(const std::string& variable) {
    return StoryBridge::Instance()->flowChat().GetStringVariable(variable);
}

} // namespace

void AchievementBook::Register(const std::string& game, AchievementBook& (*instance)()) {
    books[game] = instance;
}

AchievementBook* AchievementBook::Of(const std::string& game) {
    if (!books.contains(game)) {
        return nullptr;
    }
    AchievementBook& book = books.at(game)();
    book.InitData();
    return &book;
}

void AchievementBook::ListenOnlyTo(const std::string& game) {
    // Silences the other books first, so one event cannot earn achievements in two towers. The
    // game must be registered, since the result of Of is used unchecked.
    for (const auto& entry : books) {
        Of(entry.first)->Dispose();
    }
    Of(game)->InitListener();
}

void AchievementBook::InitData() {
    if (config_.empty()) {
        ParseTable();
    }
    // Emptiness stands for "not loaded", so a player with nothing earned has the file read again
    // at each call.
    if (_achievements.empty()) {
        LoadAchievement();
    }
}

void AchievementBook::ParseTable() {
    std::vector<AchievementConfig> rows;
    for (const std::string& line : Strings::Split(source_.table, '\n')) {
        const std::vector<std::string> fields = Strings::Split(Strings::Trim(line), '\t');
        if (fields.size() == FIELD_COUNT) {
            rows.push_back({fields[0], Strings::ParseInt(fields[1]).value(),
                            Strings::ParseInt(fields[2]).value(), fields[3], fields[4]});
        }
    }
    // Rows with equal sort values keep their order in the table, and the map is then filled in
    // that order.
    std::ranges::stable_sort(rows, {}, &AchievementConfig::sort);
    for (const AchievementConfig& row : rows) {
        config_[row.id] = row;
    }
}

void AchievementBook::LoadAchievement() {
    TrySave([this] {
        // The present list is passed as the fallback for a save without "list".
        _achievements = SaveFile(source_.fileName).ReadOrSetAside().Get("list", _achievements);
    });
}

bool AchievementBook::SaveAchievement() const {
    SaveData data;
    data.Set("list", _achievements);
    return TrySave([&] { SaveFile(source_.fileName).Write(data); });
}

bool AchievementBook::DoAdd(int id, DateTime when) {
    // The table is asked first, so an unknown id never gets in. For an id already earned,
    // try_emplace changes nothing and the first timestamp stays.
    return config_.contains(id) &&
           _achievements.try_emplace(id, AchievementStruct{id, when}).second;
}

bool AchievementBook::Remove(int id) {
    return _achievements.erase(id) > 0;
}

void AchievementBook::Apply(std::initializer_list<Rule> rules) {
    for (const Rule& rule : rules) {
        if (rule.holds) {
            Add(rule.id);
        }
    }
}

bool AchievementBook::Grant(int id) {
    if (!config_.contains(id)) {
        Log::Error("成就配置错误，没有该成就，成就ID：{}", id);
        return false;
    }
    const AchievementConfig& row = config_.at(id);
    // DoAdd must come last, because it already records the achievement; the gift test has to
    // refuse before that.
    if ((row.type != "探索" && !StoryText("Gifts").empty()) || !DoAdd(id, DateTime::Now())) {
        return false;
    }
    SaveAchievement();
    UIManager::Instance()->ShowTips("恭喜达成成就：" + row.name, TIP_SECONDS, true);
    return true;
}

bool AchievementBook::GameStartedSince(const std::string& version) {
    // Vectors compare number by number, so 1.10 counts as later than 1.9.2, which a comparison of
    // text would get wrong.
    return VersionNumbers(StoryText("GameVersion")) >= VersionNumbers(version);
}
