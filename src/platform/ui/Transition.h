#pragma once

#include "platform/engine/Component.h"

/// A named animation of a component, written in its layout. It runs whether or not the component
/// is shown, and never calls back once the component is destroyed.
class Transition : public Component {
public:
    static constexpr int ENDLESS = -1;

    Transition();
    ~Transition() override;

    /// The transition of that name on a node, or none.
    static Handle<Transition> Find(const Node& node, std::string_view name);
    /// The same, but a missing one throws.
    static Transition& Of(const Node& node, std::string_view name);

    /// Plays from the start. The callback of a play that is cut short is dropped.
    void Play(const Action& onComplete = nullptr);
    void Play(int times, const Action& onComplete = nullptr);
    void PlayReverse(const Action& onComplete = nullptr);
    /// If it is playing, jumps to its end without calling back.
    void Stop();
    bool IsPlaying() const { return playsLeft_ != 0; }
    float TotalDuration() const { return duration_; }

    void Configure(const Element& element) override;

protected:
    void OnEnable() override;

private:
    struct Track;

    void Begin(int times, bool reversed, const Action& onComplete);
    void Step();
    void Show(float time);

    std::string name_;
    std::vector<Track> tracks_;
    std::vector<std::pair<float, std::string>> sounds_;
    Action onComplete_;
    float duration_ = 0;
    std::int64_t frame_ = 0;
    int playsLeft_ = 0;
    int autoplayTimes_ = 0;
    bool reversed_ = false;
};
