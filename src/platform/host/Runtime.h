#pragma once

#include <string>

/// The engine, up for as long as this lives: data folder, built-in package, font and widgets.
/// Its end runs the quit hooks and destroys everything, so that another can follow.
class Runtime {
public:
    explicit Runtime(const std::string& dataDir);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();
};
