/*
 * Keeps a counted State on the heap for each Object; copies of its Life share it, so one write in
 * MarkDead reaches them all, and the last copy frees it.
 */
#include "platform/base/Object.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

Life& Life::operator=(const Life& other) {
    if (this != &other) {
        other.Retain();
        Release();
        state_ = other.state_;
    }
    return *this;
}

void Life::Release() const {
    if (state_ != nullptr && --state_->references == 0) {
        delete state_;
    }
}

Object::Object() {
    // A new State already counts one reference, this object's own, so there is no Retain.
    life_.state_ = new Life::State;
}

Object::~Object() {
    MarkDead();
}

void Object::MarkDead() {
    life_.state_->alive = false;
}

std::string TypeName(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence std::free; it is null on failure, and the
    // raw name serves instead.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : type.name();
}
