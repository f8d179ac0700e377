#pragma once

#include <string>
#include <typeinfo>

/// Tells whether an Object still lives, and stays readable after the object is freed.
/// Main thread only.
class Life {
public:
    Life() = default;
    Life(const Life& other) : state_(other.state_) { Retain(); }
    Life& operator=(const Life& other);
    ~Life() { Release(); }

    bool IsAlive() const { return state_ != nullptr && state_->alive; }
    bool IsBound() const { return state_ != nullptr; }
    bool operator==(const Life&) const = default;

private:
    friend class Object;

    struct State {
        int references = 1;
        bool alive = true;
    };

    void Retain() const {
        if (state_ != nullptr) {
            ++state_->references;
        }
    }
    void Release() const;

    State* state_ = nullptr;
};

/// Base of everything that can be held by a Handle or can own a Callback.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    bool IsAlive() const { return life_.IsAlive(); }
    const Life& GetLife() const { return life_; }

protected:
    /// From now on handles read as none and callbacks are skipped; the memory stays valid.
    void MarkDead();

private:
    Life life_;
};

/// The name of a type as it is written in the source.
std::string TypeName(const std::type_info& type);
