#pragma once

#include <QFont>
#include <QString>

/// A font's name is its family, with " Bold" after it for that weight. An empty name is the interface's own font.
namespace Tessal::Fonts {

/// All text is laid out at this size and scaled, so it wraps alike on every screen, and any size costs the same.
inline constexpr int Em = 64;

/// With fallbacks for Han, Hangeul and emoji.
QFont Named(const QString& name, bool bold);
bool IsInstalled(const QString& name);

}  // namespace Tessal::Fonts
