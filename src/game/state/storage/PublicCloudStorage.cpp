/*
 * Downloads files from object storage over HTTP, trying again when a request fails.
 * AuthorizeAccount has to succeed first, because it stores the base address and token that the
 * later downloads use. GetFileContents runs the single tries of GetFileContentsSync in a loop and
 * decides what a final failure means for the caller.
 */
#include "game/state/storage/PublicCloudStorage.h"

#include <algorithm>

#include "base/Archive.h"
#include "base/Log.h"
#include "base/Random.h"
#include "cloud/Cloud.h"
#include "game/core/App.h"
#include "game/core/events/CommonEvents.h"

namespace Tessal {
namespace {

using namespace std::chrono_literals;

struct B2AuthResult {
    void Fields(Archive& field) {
        field.Required("apiUrl", apiUrl);
        field.Required("authorizationToken", authorizationToken);
    }

    std::string apiUrl;
    std::string authorizationToken;
};

}  // namespace

Task<> PublicCloudStorage::AuthorizeAccount() {
    const HttpClient& http = App::cloud->http;
    // The time limit grows with each try, from 5 to 25 seconds, and there is no pause in between.
    // Only a std::runtime_error leads to another try; other exceptions leave the task without
    // raising the event.
    for (int attempt = 1; attempt <= MaxAttempts; ++attempt) {
        try {
            const std::string reply =
                co_await http.Get(http.StorageHost() + "/b2api/v2/b2_authorize_account",
                                  {.authorization = App::cloud->storageKey.Authorization(), .timeout = attempt * 5s});
            // Reading into a local first means that a reply that cannot be read leaves both
            // members as they were.
            B2AuthResult result;
            ReadJsonText(reply, result);
            apiUrl = result.apiUrl;
            accountAuthorizationToken = result.authorizationToken;
            co_return;
        } catch (const std::runtime_error&) {
            Log::Warning("Network failed. Attempt number: {}", attempt);
        }
    }
    CommonEvents::FireRequiredDownloadFail();
}

std::string PublicCloudStorage::GetFileUrl(std::string_view bucketName, std::string_view fileName) const {
    return fmt::format("{}/file/{}/{}", apiUrl, bucketName, fileName);
}

Task<std::string> PublicCloudStorage::GetFileContents(std::string bucketName, std::string fileName,
                                                      bool requiredFile) const {
    std::string contents;
    for (int attempt = 1; attempt <= MaxAttempts; ++attempt) {
        try {
            contents = co_await GetFileContentsSync(bucketName, fileName, attempt);
            // An empty file also ends the loop as a success; if it is required, the check after
            // the loop turns it into a failure.
            break;
        } catch (const std::exception& error) {
            Log::Warning("Network failed for file: {} in bucket: {} Attempt number: {}. Message: {}", fileName,
                         bucketName, attempt, error.what());
        }
        // The wait is random and grows with the attempt, roughly 0.3 to 1 second after the first
        // and 0.9 to 3 after the third. It stands after the handler because C++ does not allow
        // co_await inside a catch block.
        co_await Delay(attempt * Random::Range(300, 1000) / 1000.0);
    }
    if (requiredFile && contents.empty()) {
        CommonEvents::FireRequiredDownloadFail();
        throw std::runtime_error("Can't connect to server after 5 tries");
    }
    co_return contents;
}

// The time limit is 3 seconds, then 6, then 8 for the remaining tries. Exceptions are left to the
// loop in GetFileContents.
Task<std::string> PublicCloudStorage::GetFileContentsSync(std::string bucketName, std::string fileName,
                                                          int attemptNumber) const {
    // One byte over the limit tells a file that is too long from one that just fits.
    std::string body =
        co_await App::cloud->http.Get(GetFileUrl(bucketName, fileName), {.authorization = accountAuthorizationToken,
                                                                         .timeout = std::min(attemptNumber * 3s, 8s),
                                                                         .maxBytes = MaxFileBytes + 1});
    if (body.size() > MaxFileBytes) throw std::runtime_error(fmt::format("The file is over {} bytes", MaxFileBytes));
    co_return body;
}

}  // namespace Tessal
