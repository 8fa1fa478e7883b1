#pragma once

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "backend/storage/Storage.h"

namespace Tessal {

class PostgresConnection;

/// Keeps the documents in a PostgreSQL database, which several servers may share. Each write runs as a serialisable
/// transaction, and again when another server's got in its way.
class PostgresStorage final : public Storage {
public:
    /// Connects to `url`, a postgresql:// URL, and makes or updates the schema. Throws `PostgresError` when it
    /// cannot, or when the database is of a newer version.
    explicit PostgresStorage(std::string url, std::size_t maxConnections = 32);
    ~PostgresStorage() override;

    void Read(const Work& work) override;
    using Storage::Write;
    void Write(const Work& work, std::string_view writer) override;

    /// How PostgreSQL answers `Transaction::Top`, in its own words.
    std::string ExplainTop();

    /// Every document, as "path owner fields" lines, for tests that look for what should not be kept.
    std::string Dump();

private:
    class Lease;

    /// Runs `work` in a transaction begun by `begin` until it is done, or fails for another reason than a conflict.
    /// Adds to `held`, if given, the time that its runs held a connection.
    void Run(const char* begin, const Work& work, WriterShare::Clock::duration* held = nullptr);
    std::unique_ptr<PostgresConnection> Take();
    void GiveBack(std::unique_ptr<PostgresConnection> connection);

    std::string url;
    std::size_t maxConnections;

    std::mutex mutex;
    std::condition_variable returned;
    std::size_t numOpen = 0;
    std::vector<std::unique_ptr<PostgresConnection>> idle;
};

}  // namespace Tessal
