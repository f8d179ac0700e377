#pragma once

#include "platform/base/Log.h"
#include "platform/storage/SaveData.h"

/// Does something with save files; false, and a line in the log, when they let it down.
template <class Operation>
bool TrySave(Operation&& operation) {
    try {
        operation();
        return true;
    } catch (const SaveError& error) {
        Log::Warning("[Save] {}", error.what());
        return false;
    }
}
