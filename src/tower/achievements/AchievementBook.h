#pragma once

#include "platform/base/DateTime.h"
#include "platform/base/OrderedMap.h"

#include <string>

/// One row of a table of achievements.
struct AchievementConfig {
    /// Its group: "探索", "进阶", "挑战" or "超越".
    std::string type;
    int id = 0;
    int sort = 0;
    std::string name;
    std::string desc;
};

/// An achievement that has been earned.
struct AchievementStruct {
    int id = 0;
    DateTime timestamp;
};

/// The achievements of one tower: its table, and those earned, which have a file of their own and
/// so outlast every game.
class AchievementBook {
public:
    struct Source {
        /// A row is a line of five fields separated by tabs; other lines are skipped.
        const char* table;
        const char* fileName;
        /// Names the list to the game service.
        int appId;
    };

    /// Makes a tower's book known to the code that both towers share.
    static void Register(const std::string& game, AchievementBook& (*instance)());
    /// The book of game "24" or "50", loaded; null when there is none.
    static AchievementBook* Of(const std::string& game);
    /// Loads every book, and lets only that game's hear the bus.
    static void ListenOnlyTo(const std::string& game);

    explicit AchievementBook(const Source& source) : source_(source) {}
    virtual ~AchievementBook() = default;

    void InitData();
    virtual void InitListener() = 0;
    virtual void Dispose() = 0;

    int AppId() const { return source_.appId; }
    /// In display order.
    const OrderedMap<int, AchievementConfig>& achievementConfig() const { return config_; }
    const OrderedMap<int, AchievementStruct>& GetAll() const { return _achievements; }
    bool Has(int id) const { return _achievements.contains(id); }
    const AchievementStruct& Get(int id) const { return _achievements.at(id); }

    /// Records a known achievement that is not yet earned; no other check, no save, no tip.
    bool DoAdd(int id, DateTime when);
    virtual bool Remove(int id);
    bool SaveAchievement() const;

protected:
    struct Rule {
        bool holds;
        int id;
    };

    /// Grants an achievement, unless the running game's mode bars it.
    virtual bool Add(int id) = 0;
    /// Adds the achievement of each rule that holds, in order.
    void Apply(std::initializer_list<Rule> rules);
    /// Earns an achievement now and says so. After a gift only those of exploration can be earned.
    bool Grant(int id);
    /// Whether the running game was started by that version of the application or a later one.
    static bool GameStartedSince(const std::string& version);

private:
    void ParseTable();
    void LoadAchievement();

    Source source_;
    OrderedMap<int, AchievementConfig> config_;
    OrderedMap<int, AchievementStruct> _achievements;
};
