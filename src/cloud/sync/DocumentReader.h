#pragma once

#include <memory>

#include "base/Task.h"
#include "protocol/QueryCriteria.h"

namespace Tessal {

class CloudConnection;
class LocalStore;
class Outbox;

/// Reads from the server, or from the device's copy when the server cannot answer, and in both cases shows the writes
/// that the account made before the read. Main thread only.
class DocumentReader : public std::enable_shared_from_this<DocumentReader> {
public:
    DocumentReader(std::shared_ptr<CloudConnection> connection, std::shared_ptr<LocalStore> store,
                   std::shared_ptr<Outbox> outbox);

    /// No value means that the document does not exist; one that cannot be reached fails the task.
    Task<std::optional<Json>> Get(std::string path);

    Task<std::vector<StoredDocument>> Run(QueryCriteria query);

private:
    struct Attempt;

    Task<Attempt> Ask(std::string route, Json body);

    std::shared_ptr<CloudConnection> connection;
    std::shared_ptr<LocalStore> store;
    std::shared_ptr<Outbox> outbox;
};

}  // namespace Tessal
