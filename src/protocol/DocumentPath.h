#pragma once

#include <string_view>
#include <vector>

namespace Tessal {

/// A path names collections and documents in turn: `users` is a collection, `users/ann` a document in it,
/// `users/ann/games` a collection under that document.
namespace DocumentPath {

std::vector<std::string_view> Split(std::string_view path);

/// Each throws InvalidArgument unless its argument is well formed and of that kind.
void CheckSegment(std::string_view segment);
void CheckDocument(std::string_view path);
void CheckCollection(std::string_view path);

/// Everything before the last segment.
std::string_view Parent(std::string_view path);

/// The last segment.
std::string_view Id(std::string_view path);

}  // namespace DocumentPath

}  // namespace Tessal
