#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/Task.h"

namespace Tessal {

/// Downloads courses and speech clips from object storage.
class PublicCloudStorage : public Tracked {
public:
    static constexpr int MaxAttempts = 5;
    /// A longer file counts as a failed download.
    static constexpr std::size_t MaxFileBytes = 500'000;

    /// Once a run. When every try fails it raises CommonEvents::OnRequiredDownloadFail, and still completes.
    Task<> AuthorizeAccount();
    bool IsAuthorized() const { return !accountAuthorizationToken.empty(); }

    std::string GetFileUrl(std::string_view bucketName, std::string_view fileName) const;

    /// When every try fails, an optional file gives the empty text. A required one that is missing or empty raises
    /// CommonEvents::OnRequiredDownloadFail and fails the task.
    Task<std::string> GetFileContents(std::string bucketName, std::string fileName, bool requiredFile) const;

    /// Both are empty until the authorisation has succeeded. The token is never to be logged.
    std::string apiUrl;
    std::string accountAuthorizationToken;

private:
    /// One try.
    Task<std::string> GetFileContentsSync(std::string bucketName, std::string fileName, int attemptNumber) const;
};

}  // namespace Tessal
