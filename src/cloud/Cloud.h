#pragma once

#include <memory>
#include <string>

#include "cloud/Auth.h"
#include "cloud/CloudFunctions.h"
#include "cloud/ConfigService.h"
#include "cloud/DocumentStore.h"
#include "cloud/HttpClient.h"
#include "cloud/LocalSignInProvider.h"
#include "cloud/Telemetry.h"
#include "protocol/StorageKey.h"

namespace Tessal {

class FolderLock;
class LocalStore;
class Transport;

/// The cloud services of one run of the game, against one backend. Programs and tests get theirs from `OpenCloud`
/// (apps/common/OpenCloud.h). Main thread only.
class Cloud {
public:
    struct Options {
        std::shared_ptr<Transport> transport;
        /// Scheme and host of the backend.
        std::string origin;
        /// Holds the session, the pending writes and the copies. Each backend has its own, so that no token or write
        /// can go to another.
        std::string deviceFolder;
        std::string telemetryFolder;
        StorageKey storageKey;
        /// Held for as long as the services live.
        std::shared_ptr<FolderLock> lock;
    };

    /// Resumes the stored session and starts sending its pending writes.
    explicit Cloud(const Options& options);

    /// Every write handed over so far is on the disk when this returns, and is sent by the next run.
    ~Cloud();

    Cloud(const Cloud&) = delete;
    Cloud& operator=(const Cloud&) = delete;

private:
    std::shared_ptr<FolderLock> lock;
    std::shared_ptr<CloudConnection> connection;
    std::shared_ptr<LocalStore> store;
    std::shared_ptr<Outbox> outbox;

public:
    Auth auth;
    LocalSignInProvider signInProvider;
    DocumentStore documents;
    CloudFunctions functions;
    ConfigService config;
    HttpClient http;
    /// The setting that object storage is authorised with. Never to be logged.
    const StorageKey storageKey;
    Telemetry telemetry;
};

}  // namespace Tessal
