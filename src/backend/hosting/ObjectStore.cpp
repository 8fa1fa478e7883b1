/*
 * Serves files from bucket folders in two steps: Authorize trades the storage key for a token, and
 * Download checks that token unless the file is a compressed clip. Both are const and use only
 * what the constructor set, so they need no lock.
 */
#include "backend/hosting/ObjectStore.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "backend/ReplyRoom.h"
#include "base/Json.h"
#include "protocol/Secrets.h"

namespace Tessal {
namespace {

/// One visible entry of a folder: nothing that leads up, down or into a hidden file.
bool IsPlainName(std::string_view name) {
    // Unsigned, since a signed char would make the bytes of non-ASCII names negative and so
    // forbidden.
    const auto isForbidden = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; };
    return !name.empty() && !name.starts_with('.') && std::ranges::none_of(name, isForbidden);
}

}  // namespace

// The token is computed from the member before it, so `keyAuthorization` must stay declared ahead
// of `token`.
ObjectStore::ObjectStore(std::filesystem::path folder, const StorageKey& key)
    : folder(std::move(folder)),
      keyAuthorization(key.Authorization()),
      token(Secrets::Digest("download " + keyAuthorization)) {}

Reply ObjectStore::Authorize(const Request& request) const {
    if (!Secrets::Equal(request.authorization, keyAuthorization)) {
        throw CloudError(StatusCode::Unauthenticated, "The storage key is not valid");
    }
    return Reply::FromJson(
        {{"apiUrl", request.origin}, {"authorizationToken", token}, {"downloadUrl", request.origin}});
}

Reply ObjectStore::Download(std::string_view name, const Request& request) const {
    const std::size_t slash = name.find('/');
    const std::string_view bucket = name.substr(0, slash);
    // Only the first slash splits: "a/b/c" leaves "b/c", which is refused below, as is the empty
    // name when there is no slash.
    const std::string_view fileName = slash == std::string_view::npos ? "" : name.substr(slash + 1);
    if (!IsPlainName(bucket) || !IsPlainName(fileName)) {
        throw CloudError(StatusCode::InvalidArgument, "The bucket or file name is not valid");
    }
    const bool isCompressedClip = fileName.ends_with(".mp3");
    if (!isCompressedClip && !Secrets::Equal(request.authorization, token)) {
        throw CloudError(StatusCode::Unauthenticated, "The storage token is not valid");
    }

    const std::filesystem::path path = folder / bucket / fileName;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) throw CloudError(StatusCode::NotFound, "There is no such file");

    // A large file is read whole into its reply, which takes room as any large reply does.
    if (size > ReplyRoom::SmallBytes) ReplyRoom::Reserve(size, size);
    Reply reply{.contentType = isCompressedClip ? "audio/mpeg" : "text/plain; charset=utf-8"};
    reply.body.resize(size);
    // Reading fewer bytes than the size taken above also fails, so a file that shrinks meanwhile
    // is never sent padded with zeros.
    if (!std::ifstream(path, std::ios::binary).read(reply.body.data(), std::ssize(reply.body))) {
        throw std::runtime_error("Could not read " + path.string());
    }
    return reply;
}

}  // namespace Tessal
