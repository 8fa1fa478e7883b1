/*
 * Checks slash-separated cloud paths and takes them apart. Collections and documents alternate, so
 * "users" has an odd count of names and is a collection, while "users/abc" has an even count and
 * is a document. Split, Parent and Id check nothing and return views into the caller's text, which
 * must outlive them.
 */
#include "protocol/DocumentPath.h"

#include <algorithm>

#include "protocol/Status.h"

namespace Tessal::DocumentPath {
namespace {

constexpr std::size_t MaxSegmentBytes = 256;
constexpr std::size_t MaxSegments = 16;

std::size_t CountCheckedSegments(std::string_view path) {
    // Counting slashes first limits the work in Split: 15 slashes make 16 segments and pass, 16
    // are refused.
    if (static_cast<std::size_t>(std::ranges::count(path, '/')) >= MaxSegments) {
        throw CloudError(StatusCode::InvalidArgument, "The path is too long");
    }
    const auto segments = Split(path);
    std::ranges::for_each(segments, CheckSegment);
    return segments.size();
}

}  // namespace

std::vector<std::string_view> Split(std::string_view path) {
    // Empty names are kept, so "a//b" gives three segments and CheckSegment can refuse the middle
    // one.
    std::vector<std::string_view> segments;
    for (std::size_t slash = path.find('/'); slash != std::string_view::npos; slash = path.find('/')) {
        segments.push_back(path.substr(0, slash));
        path.remove_prefix(slash + 1);
    }
    segments.push_back(path);
    return segments;
}

void CheckSegment(std::string_view segment) {
    // As signed chars, the bytes of non-ASCII UTF-8 text could be negative and count as control
    // characters.
    const bool hasForbiddenByte = std::ranges::any_of(segment, [](unsigned char c) { return c < 0x20 || c == '/'; });
    if (segment.empty() || segment.size() > MaxSegmentBytes || segment == "." || segment == ".." || hasForbiddenByte) {
        throw CloudError(StatusCode::InvalidArgument, "A name in the path is empty, too long or not allowed");
    }
}

void CheckDocument(std::string_view path) {
    if (CountCheckedSegments(path) % 2 != 0) {
        throw CloudError(StatusCode::InvalidArgument, std::string(path) + " is not the path of a document");
    }
}

void CheckCollection(std::string_view path) {
    if (CountCheckedSegments(path) % 2 != 1) {
        throw CloudError(StatusCode::InvalidArgument, std::string(path) + " is not the path of a collection");
    }
}

std::string_view Parent(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
}

std::string_view Id(std::string_view path) {
    // Without a slash, npos + 1 wraps to 0 and the whole path is the id.
    return path.substr(path.rfind('/') + 1);
}

}  // namespace Tessal::DocumentPath
