#pragma once

#include "platform/base/Handle.h"
#include "platform/story/StoryValue.h"

#include <functional>
#include <map>
#include <type_traits>
#include <vector>

/// The operations of a game that its story may call by name.
class StoryCommands {
public:
    using Arguments = std::vector<StoryValue>;

    /// Binds a method whose parameters and result are bool, int, float or std::string.
    template <class T, class Owner, class Result, class... Params>
    void Add(const std::string& name, T* owner, Result (Owner::*method)(Params...)) {
        Bind<Result, std::decay_t<Params>...>(name, Handle<T>(owner), method);
    }
    template <class T, class Owner, class Result, class... Params>
    void Add(const std::string& name, T* owner, Result (Owner::*method)(Params...) const) {
        Bind<Result, std::decay_t<Params>...>(name, Handle<T>(owner), method);
    }

    bool Has(const std::string& name) const { return commands_.contains(name); }
    /// Throws when the number or the types of the arguments are wrong.
    StoryValue Call(const std::string& name, const Arguments& arguments) const;

private:
    struct Command {
        /// One value of each parameter's type.
        Arguments signature;
        std::function<StoryValue(const Arguments&)> run;
    };

    template <class Result, class... Params, class T, class Method>
    void Bind(const std::string& name, Handle<T> owner, Method method) {
        const auto run = [owner, method](const Arguments& arguments) {
            return [&]<std::size_t... I>(std::index_sequence<I...>)->StoryValue {
                if constexpr (std::is_void_v<Result>) {
                    ((*owner).*method)(std::get<Params>(arguments[I])...);
                    return {};
                } else {
                    return ((*owner).*method)(std::get<Params>(arguments[I])...);
                }
            }
            (std::index_sequence_for<Params...>{});
        };
        commands_[name] = {{StoryValue(Params{})...}, run};
    }

    std::map<std::string, Command> commands_;
};
