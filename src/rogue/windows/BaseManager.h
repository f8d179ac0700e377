#pragma once

#include "platform/base/SingletonTemplate.h"

/// A plain singleton, as the trial's screens ask for it.
template <class T>
class BaseManager : public SingletonTemplate<T> {
public:
    static T& GetInstance() { return SingletonTemplate<T>::Instance(); }
};
