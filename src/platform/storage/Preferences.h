#pragma once

#include <string>

/// Small flags that outlive the run. Each change is written at once; a failed write throws
/// SaveError. A key that is missing or holds the other type reads as the default.
namespace Preferences {

bool Has(const std::string& key);

int GetInt(const std::string& key, int whenMissing = 0);
void SetInt(const std::string& key, int value);

std::string GetString(const std::string& key, const std::string& whenMissing = "");
void SetString(const std::string& key, const std::string& value);

} // namespace Preferences
