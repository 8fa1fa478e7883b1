#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "apps/common/OpenCloud.h"
#include "backend/http/HttpServer.h"
#include "base/DateTime.h"
#include "base/MainQueue.h"
#include "support/LoggedErrors.h"
#include "support/TestDatabase.h"

namespace Tessal {

class Backend;
using MainQueue::Wait;

/// Remote and Postgres reach the backend over HTTP; Postgres keeps its data in PostgreSQL.
enum class Via { Embedded, Remote, Postgres };

/// One game on one device, with the shortcuts that tests use.
class TestDevice {
public:
    explicit TestDevice(Cloud::Options options);

    Cloud* operator->() const { return cloud.get(); }
    std::string UserId() const { return cloud->auth.CurrentUser().value().id; }
    std::string UserPath(const std::string& below = "") const;

    void Restart();

    /// Null for a document that does not exist.
    Json Read(const std::string& path) const;
    Json Call(const std::string& name, Json arguments = {}) const;
    void Sync() const { Wait(cloud->documents.WaitForPendingWrites()); }
    void Answer(int numCorrect) const;

    const std::shared_ptr<NetworkFault> fault = std::make_shared<NetworkFault>();

private:
    Cloud::Options options;
    std::unique_ptr<Cloud> cloud;
};

/// A real backend, reached over the transport that the parameter names. The date is 10 March 2026. A test fails on a
/// logged error that it has not taken from `errors`. On PostgreSQL, it fails when there is none to test on.
class CloudFixture : public testing::TestWithParam<Via> {
protected:
    static constexpr const char* Password = "correct horse";

    CloudFixture();
    ~CloudFixture() override;
    void SetUp() override;

    TestDevice& NewDevice();
    /// A new device, signed in to a new account `name`@example.org.
    TestDevice& NewPlayer(const std::string& name);

    /// Bypasses the client, as an attacker would.
    Reply Send(Request request);
    std::string TokenOf(const std::string& name);

    void Configure(const std::string& key, const Json& value);
    std::string PathOf(const std::string& name) const { return folder.Path() + "/" + name; }
    /// Every row of the backend's database.
    std::string StoredText() const;
    /// The URL of the backend's own PostgreSQL database, on PostgreSQL.
    std::string DatabaseUrl() const { return database.Url(); }

    LoggedErrors errors;
    const StorageKey storageKey{"key-id", "key-secret"};

private:
    Files::TemporaryFolder folder;
    TestDatabase database;
    std::unique_ptr<Backend> backend;
    std::unique_ptr<HttpServer> server;
    std::shared_ptr<Transport> transport;
    std::string origin = "embedded://backend";
    std::vector<std::unique_ptr<TestDevice>> devices;
};

/// The error that a task ends with; its code is Ok when there is none.
CloudError ErrorOf(const AnyTask& task);
inline StatusCode CodeOf(const AnyTask& task) {
    return ErrorOf(task).Code();
}
StatusCode CodeOf(const Reply& reply);

inline void PrintTo(StatusCode code, std::ostream* out) {
    *out << ToString(code);
}

inline const char* ViaName(Via via) {
    return via == Via::Embedded ? "Embedded" : via == Via::Remote ? "Remote" : "Postgres";
}

#define OVER_BOTH_TRANSPORTS(Suite)                                                                    \
    using Suite = CloudFixture;                                                                        \
    INSTANTIATE_TEST_SUITE_P(Cloud, Suite, testing::Values(Via::Embedded, Via::Remote, Via::Postgres), \
                             [](const auto& info) { return ViaName(info.param); })

}  // namespace Tessal
