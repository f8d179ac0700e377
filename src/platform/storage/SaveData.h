#pragma once

#include "platform/base/Files.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

/// A save file cannot be read or written, lacks a key, or holds another type under it.
struct SaveError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The bytes are no save file at all: cut off, overwritten or foreign.
struct SaveDecipherError : SaveError {
    using SaveError::SaveError;
};

/// The disk would not take the file: it is full, or the folder is closed to writing.
struct SaveUnwritableError : SaveError, Files::Unwritable {
    using SaveError::SaveError;
};

/// The SaveError of a failure of the files beneath, bearing its mark.
[[noreturn]] void ThrowSaveError(const Files::Error& error);

/// The typed values of one save file under their keys, in the order of writing.
///
/// This header alone serves bool, int, int64_t, float, double, string, Cell, DateTime,
/// vector<int>, OrderedMap<int, int> and OrderedMap<string, vector<float>>. With SaveJson.h,
/// any type that converts to and from JSON will do.
class SaveData {
public:
    /// The text of a file is never shorter, which lets the cloud save tell it from an error page.
    static constexpr int MIN_TEXT_LENGTH = 1024;

    SaveData();
    SaveData(SaveData&&) noexcept;
    SaveData& operator=(SaveData&&) noexcept;
    ~SaveData();

    /// Is shown each step of a parse as it is read (see SaveJson.h).
    struct Watcher;

    /// Throws SaveDecipherError. A large value that is not wanted can be skipped by its key.
    static SaveData Parse(std::string_view text, std::string_view skippedKey = {});
    /// Shows the watcher every step of the text up to where the parse ends, whole or failed.
    static SaveData Parse(std::string_view text, Watcher& watcher);
    std::string ToText() const;

    bool Has(const std::string& key) const;

    /// Throws SaveError when the key is missing or its value is no T.
    template <class T>
    T Get(const std::string& key) const;
    template <class T>
    T Get(const std::string& key, T whenMissing) const {
        return Has(key) ? Get<T>(key) : whenMissing;
    }
    std::string Get(const std::string& key, const char* whenMissing) const;
    /// Also `fallback` when the value is of another type: for small files that a player may edit
    /// by hand, where one mistyped value must not cost the others.
    template <class T>
    T GetOr(const std::string& key, const T& fallback) const {
        try {
            return Get<T>(key, fallback);
        } catch (const SaveError&) {
            return fallback;
        }
    }

    template <class T>
    void Set(const std::string& key, const T& value);
    void Set(const std::string& key, const char* value);

    /// Stores a secret enciphered with this device's key.
    void SetProtected(const std::string& key, const std::string& secret);
    /// Also reads a text that was stored plain. Empty when missing, of another type or of another
    /// device.
    std::string GetProtected(const std::string& key) const;

    /// Takes over the values of `newer` and keeps the other keys.
    void Merge(const SaveData& newer);

private:
    struct Values;
    std::unique_ptr<Values> values_;
};
