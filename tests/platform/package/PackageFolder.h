#pragma once

#include "support/TempDir.h"

#include <map>
#include <string>

/// A small built package in a folder of its own.
class PackageFolder : public TempDir {
public:
    /// `files` are the bytes by location; "res/" stands for "Res/".
    PackageFolder(const std::string& version, int built,
                  const std::map<std::string, std::string>& files);
};
