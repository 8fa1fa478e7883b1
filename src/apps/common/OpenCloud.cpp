/*
 * Turns a CloudSetup into the options of a Cloud: an SQLite-backed backend in this process when no
 * server URL is given, and otherwise an HTTP transport to that server. Both ways fill in the
 * transport, origin, device folder and storage key; OpenCloud() then adds the lock and the
 * telemetry folder, and wraps the transport if a fault is given.
 */
#include "apps/common/OpenCloud.h"

#include <cstdlib>
#include <random>

#include "apps/common/EmbeddedTransport.h"
#include "backend/storage/SqliteStorage.h"
#include "cloud/FolderLock.h"
#include "cloud/transport/HttpTransport.h"
#include "protocol/Secrets.h"
#include "protocol/Url.h"

namespace Tessal {
namespace {

Cloud::Options Embedded(const CloudSetup& setup) {
    const std::string folder = setup.dataFolder + "/backend";
    auto storage = std::make_unique<SqliteStorage>(folder + "/backend.db");
    // Client and backend must share one storage key, so it is loaded once here and read again for
    // the Cloud's options below.
    const BackendOptions backend{.configFile = setup.hostedFolder + "/config.json",
                                 .bucketsFolder = setup.contentFolder + "/buckets",
                                 .storageKey = StorageKey::LoadOrCreate(folder + "/storage-key"),
                                 .outboxFolder = folder + "/outbox",
                                 .acceptsLocalProvider = true,
                                 .seed = setup.seed != 0 ? setup.seed : std::random_device()()};
    return {.transport = std::make_shared<EmbeddedTransport>(std::move(storage), backend),
            .origin = "embedded://backend",
            .deviceFolder = setup.dataFolder + "/device/embedded",
            .storageKey = backend.storageKey};
}

StorageKey RemoteStorageKey(const std::string& dataFolder) {
    // The variable wins, and the file is then not looked at.
    if (const char* key = std::getenv("TESSAL_STORAGE_KEY")) return StorageKey::Parse(key);
    const std::string file = dataFolder + "/storage-key";
    if (Files::Exists(file)) return StorageKey::Parse(Files::Read(file));
    throw std::runtime_error(
        "The server's storage key is needed to download the courses. Ask its operator for it, and "
        "set TESSAL_STORAGE_KEY or put it in " +
        file);
}

Cloud::Options Remote(const CloudSetup& setup) {
    HttpExchange::CheckUrl(setup.serverUrl);
    const Url url = Url::Parse(setup.serverUrl);
    if (!url.path.empty() && url.path != "/") throw std::invalid_argument("The server's URL must not have a path");
    // Two servers on one host may differ only in their port, so the folder's name also carries 16
    // characters of the origin's digest to keep their device data apart.
    return {.transport = std::make_shared<HttpTransport>(setup.trustedCertificates),
            .origin = url.origin,
            .deviceFolder = setup.dataFolder + "/device/" + url.host + "-" + Secrets::Digest(url.origin).substr(0, 16),
            .storageKey = RemoteStorageKey(setup.dataFolder)};
}

}  // namespace

std::unique_ptr<Cloud> OpenCloud(const CloudSetup& setup) {
    // Taken before anything else, because Embedded() already opens the database and may create the
    // storage key in this folder.
    auto lock = std::make_shared<FolderLock>(setup.dataFolder);
    Cloud::Options options = setup.serverUrl.empty() ? Embedded(setup) : Remote(setup);
    options.lock = std::move(lock);
    options.telemetryFolder = setup.dataFolder + "/telemetry";
    if (setup.fault) options.transport = std::make_shared<FaultyTransport>(options.transport, setup.fault);
    return std::make_unique<Cloud>(options);
}

}  // namespace Tessal
