/*
 * Animates node properties and plays sounds from tracks written in a layout, counted in frames.
 * Configure builds the tracks, orders them by start and links those that drive the same property.
 * Begin resets the run and registers Step with the timers; Step advances the frame and has Show
 * apply the tracks until Stop ends the run. playsLeft_ is both counter and playing flag: 0 is
 * idle, and a negative number repeats until stopped.
 */
#include "platform/ui/Transition.h"

#include "platform/audio/Audio.h"
#include "platform/base/Error.h"
#include "platform/base/Strings.h"
#include "platform/base/Time.h"
#include "platform/base/Timers.h"
#include "platform/engine/Element.h"
#include "platform/engine/Image.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Button.h"
#include "platform/ui/ProgressBar.h"

#include <algorithm>
#include <map>

namespace {

using Setter = void (*)(Node&, float);

// Lambdas without captures convert to plain function pointers, which Configure can compare to tell
// whether two tracks drive the same property. An unknown property makes the lookup throw.
Setter SetterOf(const std::string& property) {
    static const std::map<std::string, Setter> SETTERS = {
        {"dx",
         [](Node& node, float v) {
             // Keeps the other axis as it is now, so that tracks for dx and dy can run side by
             // side.
             node.SetOffset({v, node.Offset().y});
         }},
        {"dy",
         [](Node& node, float v) {
             node.SetOffset({node.Offset().x, v});
         }},
        {"x", [](Node& node, float v) { node.SetX(v); }},
        {"y", [](Node& node, float v) { node.SetY(v); }},
        {"w", [](Node& node, float v) { node.SetWidth(v); }},
        {"h", [](Node& node, float v) { node.SetHeight(v); }},
        {"alpha", [](Node& node, float v) { node.SetAlpha(v); }},
        {"scale", [](Node& node, float v) { node.SetScale(v); }},
        {"scaleX",
         [](Node& node, float v) {
             node.SetScale({v, node.Scale().y});
         }},
        {"scaleY",
         [](Node& node, float v) {
             node.SetScale({node.Scale().x, v});
         }},
        {"rotation", [](Node& node, float v) { node.SetRotation(v); }},
        {"visible", [](Node& node, float v) { node.SetVisible(v >= 0.5F); }},
        {"frame", [](Node& node, float v) { node.To<Image>().ShowFrame(RoundToInt(v)); }},
        {"value", [](Node& node, float v) { node.To<ProgressBar>().SetValue(v); }},
    };
    return SETTERS.at(property);
}

/// The value at `t` of a curve that passes evenly through the given ones.
template <class T>
T Through(const std::vector<T>& values, float t) {
    // With a single value there is no segment, and the size() - 2 below would wrap around.
    if (values.size() == 1) {
        return values.front();
    }
    // For the values 0, 10, 4 and t = 0.75, place is 1.5: segment 1, halfway from 10 to 4. At t =
    // 1 the segment is held at 1 and its fraction becomes 1, which gives the last value. For t
    // outside 0 to 1 the segment is clamped but the fraction is not.
    const float place = t * static_cast<float>(values.size() - 1);
    const auto segment =
        std::min(static_cast<std::size_t>(std::max(place, 0.0F)), values.size() - 2);
    return Lerp(values[segment], values[segment + 1], place - static_cast<float>(segment));
}

} // namespace

/// One property of one node over a stretch of the transition's time.
struct Transition::Track {
    Handle<Node> target;
    /// Null for the tint.
    Setter set = nullptr;
    std::vector<float> values;
    std::vector<Color> colors;
    float start = 0;
    float duration = 0;
    Ease ease = Ease::Linear;
    /// When the next track of the same property takes over.
    std::optional<float> handOver;
    /// The first track of a property also says what holds before it starts.
    bool leads = true;

    Track(Node& owner, const Element& key, const std::string& defaultTarget) {
        const std::string path = key.Text("target", defaultTarget);
        // A key's own target wins over the transition's; with neither, the track drives the owner
        // itself.
        target = path.empty() ? owner : owner.Get(path);
        start = key.Float("at");
        duration = key.Float("duration");
        ease = EaseNamed(key.Text("ease", "linear"));
        // A tint has colors instead of numbers, so `set` stays null, and Show tells the two kinds
        // apart by that.
        if (key.Text("property") != "tint") {
            set = SetterOf(key.Text("property"));
            values = Attribute{"values", key.Text("values")}.AsFloats();
            return;
        }
        for (const std::string& color : Strings::Split(key.Text("values"), ',')) {
            colors.push_back(Attribute{"values", color}.AsColor());
        }
    }

    void Show(float time) const {
        // A lone value is a step at its time, and says nothing about before.
        const bool waits = time < start && (!leads || values.size() + colors.size() == 1);
        // With alpha tracks at 0 and 1 second, the second waits until 1, and from 1 on the first
        // is silent. So they never both write the property in one pass, whatever their order.
        if (!target || waits || (handOver && time >= *handOver)) {
            return;
        }
        // A track without duration must not divide by zero; it switches from its first value to
        // its last at its start.
        const float t = Eased(ease, duration > 0   ? (time - start) / duration
                                    : time < start ? 0
                                                   : 1);
        if (set != nullptr) {
            set(*target, Through(values, t));
        } else {
            target->SetTint(Through(colors, t));
        }
    }
};

// Defined here, where Track is complete: the header only declares it, and a vector of it cannot be
// destroyed there.
Transition::Transition() = default;

Transition::~Transition() = default;

Handle<Transition> Transition::Find(const Node& node, std::string_view name) {
    for (const Handle<Component>& component : node.Components()) {
        if (const auto transition = component.As<Transition>();
            transition && transition->name_ == name) {
            return transition;
        }
    }
    return nullptr;
}

Transition& Transition::Of(const Node& node, std::string_view name) {
    const Handle<Transition> transition = Find(node, name);
    if (!transition) {
        Fail("{} has no transition \"{}\"", node.Path(), name);
    }
    return *transition;
}

void Transition::Configure(const Element& element) {
    name_ = element.Text("name");
    autoplayTimes_ = !element.Has("autoplay")             ? 0
                     : element.Text("autoplay") == "loop" ? ENDLESS
                                                          : 1;
    for (const auto& child : element.children) {
        if (child->tag == "sound") {
            sounds_.emplace_back(child->Float("at"), child->Text("src"));
            Audio::PrepareSound(sounds_.back().second);
        } else {
            tracks_.emplace_back(GetNode(), *child, element.Text("target"));
        }
        // Sounds count as well, so one placed after the last track lengthens the play and is still
        // reached.
        duration_ = std::max(duration_, child->Float("at") + child->Float("duration"));
    }
    // Being stable, the sort keeps the layout's order for equal starts, so the later written of
    // two such tracks takes over.
    std::ranges::stable_sort(tracks_, {}, &Track::start);
    // Links each track to the next one with the same target and setter. Tint tracks match each
    // other because their setters are all null.
    for (auto track = tracks_.begin(); track != tracks_.end(); ++track) {
        const auto next = std::find_if(track + 1, tracks_.end(), [&](const Track& other) {
            return other.target == track->target && other.set == track->set;
        });
        if (next != tracks_.end()) {
            track->handOver = next->start;
            next->leads = false;
        }
    }
}

void Transition::OnEnable() {
    // A play that is already under way is not restarted.
    if (autoplayTimes_ != 0 && !IsPlaying()) {
        Play(autoplayTimes_);
    }
}

void Transition::Play(const Action& onComplete) {
    Begin(1, false, onComplete);
}

void Transition::Play(int times, const Action& onComplete) {
    // Zero would read as not playing, so it counts as one play.
    Begin(times == 0 ? 1 : times, false, onComplete);
}

void Transition::PlayReverse(const Action& onComplete) {
    Begin(1, true, onComplete);
}

void Transition::Begin(int times, bool reversed, const Action& onComplete) {
    playsLeft_ = times;
    reversed_ = reversed;
    onComplete_ = onComplete;
    frame_ = 0;
    // Puts the start values on the node at once instead of waiting for the first Step.
    Show(0);
    Timers::AddUpdate({this, &Transition::Step});
}

void Transition::Stop() {
    // Clearing the count first makes IsPlaying false before the end values are applied, and makes
    // a second Stop do nothing. For a reversed play, Show(duration_) gives the state at time 0.
    if (std::exchange(playsLeft_, 0) != 0) {
        Timers::Remove({this, &Transition::Step});
        Show(duration_);
    }
}

void Transition::Step() {
    ++frame_;
    for (const auto& [time, sound] : sounds_) {
        // frame_ grows by one each step, so equality triggers a sound once per pass. Reversed
        // plays are silent.
        if (!reversed_ && frame_ == Time::FramesIn(time)) {
            Audio::PlaySound(sound, Button::SoundVolume());
        }
    }
    if (frame_ < Time::FramesIn(duration_)) {
        Show(static_cast<float>(frame_) * Time::DELTA);
    } else if (playsLeft_ != 1) {
        // Three plays count 3, 2, 1 and then stop; a negative count stays as it is and never gets
        // to 1.
        playsLeft_ -= playsLeft_ > 0 ? 1 : 0;
        frame_ = 0;
        Show(0);
    } else {
        Stop();
        // The callback runs last and is detached first, so it can start another play without its
        // new callback being cleared.
        std::exchange(onComplete_, nullptr)();
    }
}

void Transition::Show(float time) {
    for (const Track& track : tracks_) {
        // Reversing only mirrors the time: in a transition of 2 seconds, 0.5 shows the state at
        // 1.5.
        track.Show(reversed_ ? duration_ - time : time);
    }
}
