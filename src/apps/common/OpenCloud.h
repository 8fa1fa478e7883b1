#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/Files.h"
#include "cloud/Cloud.h"
#include "cloud/transport/FaultyTransport.h"

namespace Tessal {

struct CloudSetup {
    /// The player's data folder.
    std::string dataFolder;
    /// The embedded backend serves this folder's config.json, and the buckets below `contentFolder`/buckets.
    std::string hostedFolder = Files::InProject("hosted");
    std::string contentFolder = Files::InProject("build/content");
    /// A `tessal-server` to use in place of the embedded backend. Its storage key is read from the environment variable
    /// TESSAL_STORAGE_KEY, or else from the file storage-key in the data folder.
    std::string serverUrl;
    /// A PEM file to verify the server against, in place of the system's authorities.
    std::string trustedCertificates;
    /// Keep a copy, and set it at any time to cut, delay or fail requests.
    std::shared_ptr<NetworkFault> fault;
    /// Decides the embedded backend's training loot; 0 for any.
    std::uint64_t seed = 0;
};

/// The cloud services of one run. Destroying them and opening them again on the same folder is a restart.
///
/// Throws, with a message meant for the player, when another game has the folder, a database is of a newer version, or
/// the server's URL is refused.
std::unique_ptr<Cloud> OpenCloud(const CloudSetup& setup);

}  // namespace Tessal
