/*
 * Keeps named numbers in a map and rewrites the whole file at each change.
 */
#include "engine/device/Preferences.h"

#include <map>

#include "engine/device/DeviceFile.h"

namespace Tessal::Preferences {
namespace {

std::string path;
std::map<std::string, int> values;

}  // namespace

void Open(const std::string& dataFolder) {
    path = dataFolder + "/preferences.json";
    values = DeviceFile::Load<decltype(values)>(path);
}

int GetInt(const std::string& key, int fallback) {
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

void SetInt(const std::string& key, int value) {
    // `contains` comes first because `values[key]` would add a missing key as 0, and a first 0
    // would then go unstored.
    if (values.contains(key) && values[key] == value) return;
    values[key] = value;
    DeviceFile::Store(path, values);
}

}  // namespace Tessal::Preferences
