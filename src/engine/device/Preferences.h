#pragma once

#include <string>

/// Whole numbers that belong to this device, whoever is signed in. Main thread only.
namespace Tessal::Preferences {

/// Reads those kept in `dataFolder`, and keeps them there from now on. Until then they live in memory.
void Open(const std::string& dataFolder);

int GetInt(const std::string& key, int fallback = 0);
/// It is on the disk when this returns.
void SetInt(const std::string& key, int value);

}  // namespace Tessal::Preferences
