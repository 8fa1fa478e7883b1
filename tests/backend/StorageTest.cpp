/*
 * Checks that the SQLite and PostgreSQL storages keep the same promises on transactions, ordering,
 * usage counts, scan limits and fair use of the writer. The parameterised fixture opens the
 * storage under test, and opening again on the same file or URL stands for another server. Changes
 * go through Write, which takes a function working on a Transaction and undoes its changes when it
 * throws; later reads, often on another server, show what was kept. HeldWrite and Taking occupy
 * the writer so that the sharing rules come into play. Further tests cover the share's arithmetic,
 * the cache of parsed documents and what PostgreSQL alone has to deal with.
 */
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include <gmock/gmock.h>

#include "backend/storage/PostgresConnection.h"
#include "backend/storage/PostgresStorage.h"
#include "backend/storage/SqliteStorage.h"
#include "base/Files.h"
#include "protocol/WireJson.h"
#include "sqlite/SqliteConnection.h"
#include "support/TestDatabase.h"

namespace Tessal {
namespace {

using testing::HasSubstr;
using testing::Not;

enum class Kind { Sqlite, Postgres };

/// Each test runs on both kinds of storage. A second `Open` is a second server on the same database.
class StorageTest : public testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        if (GetParam() == Kind::Postgres && !database.Exists()) GTEST_FAIL() << TestDatabase::Missing;
        storage = Open();
    }

    // Returns an independent storage object on the same file or URL, so whatever one of them
    // remembers in memory is not shared with the other.
    std::unique_ptr<Storage> Open() const {
        if (GetParam() == Kind::Sqlite) return std::make_unique<SqliteStorage>(folder.Path() + "/backend.db");
        return std::make_unique<PostgresStorage>(database.Url());
    }

    std::string ExplainTop() const {
        // The pointer cast gives null for the other kind, which leads on to the reference cast.
        // That one throws std::bad_cast should a third kind of storage be added without a branch
        // here.
        if (auto* sqlite = dynamic_cast<SqliteStorage*>(storage.get())) return sqlite->ExplainTop();
        return dynamic_cast<PostgresStorage&>(*storage).ExplainTop();
    }

    // The storage is declared last and so is closed first, while its folder and database still
    // exist.
    Files::TemporaryFolder folder;
    TestDatabase database;
    std::unique_ptr<Storage> storage;
};

INSTANTIATE_TEST_SUITE_P(Storage, StorageTest, testing::Values(Kind::Sqlite, Kind::Postgres),
                         [](const auto& info) { return info.param == Kind::Sqlite ? "Sqlite" : "Postgres"; });

// Writers 0 to 3 use one server and 4 to 7 the other, and the even ones fail, so each server has
// two of both sorts. Four writers that succeed 100 times each give 400: a lost update would give
// less, a failed write that was kept would give more.
TEST_P(StorageTest, WritersOnTwoServersEachCountOnceAndFailAlone) {
    const std::unique_ptr<Storage> other = Open();
    const auto count = [](Transaction& transaction) { return IntegerOr(transaction.GetOrEmpty("counters/c"), "n"); };
    const auto addHundred = [&](Storage& server, bool fails) {
        for (int i = 0; i < 100; ++i) {
            // Counts inside the transaction that puts the result, since a count read beforehand
            // could be out of date by then. The exception comes after the Put, so that there is a
            // change to undo.
            const auto addOne = [&](Transaction& transaction) {
                transaction.Put("counters/c", "owner", {{"n", count(transaction) + 1}});
                if (fails) throw std::domain_error("refused");
            };
            if (fails) {
                EXPECT_THROW(server.Write(addOne), std::domain_error);
            } else {
                server.Write(addOne);
            }
        }
    };
    std::vector<std::jthread> writers;
    // A thread copies its arguments, and a Storage is to be shared, hence std::ref.
    for (int i = 0; i < 8; ++i) writers.emplace_back(addHundred, std::ref(i < 4 ? *storage : *other), i % 2 == 0);
    // Destroying the jthreads joins them, so the count below is read after the last write.
    writers.clear();
    storage->Read([&](Transaction& transaction) { EXPECT_EQ(count(transaction), 400); });
}

TEST_P(StorageTest, AWriterSeesWhatAnotherServerChanged) {
    // Reads through Write on purpose: it is the writer whose remembered documents could be out of
    // date.
    const auto read = [&] {
        Json fields;
        storage->Write([&](Transaction& transaction) { fields = transaction.GetOrEmpty("games/g"); });
        return fields;
    };
    storage->Write([](Transaction& transaction) { transaction.Put("games/g", "owner", {{"level", 1}}); });
    ASSERT_EQ(read(), (Json{{"level", 1}}));

    // The second server lives only until the end of this statement, so its change is committed and
    // its storage closed before the first one looks again.
    Open()->Write([](Transaction& transaction) { transaction.Put("games/g", "owner", {{"level", 2}}); });
    EXPECT_EQ(read(), (Json{{"level", 2}}));
}

TEST_P(StorageTest, OrdersIdsByTheirBytesAndRanksTiesById) {
    // The id "b" gets 9 stars and the others 3, which leaves a tie to settle. The stars of
    // "unranked" are a text, which must not bring it ahead of the numbers.
    storage->Write([](Transaction& transaction) {
        for (const char* id : {"é", "b", "Z", "a", "B"}) {
            transaction.Put(std::string("challenges/2026-03/players/") + id, id, {{"stars", id[0] == 'b' ? 9 : 3}});
        }
        transaction.Put("challenges/2026-03/players/unranked", "u", {{"stars", "many"}});
    });
    const auto ids = [](const std::vector<StoredDocument>& documents) {
        std::vector<std::string> ids;
        for (const StoredDocument& document : documents) ids.push_back(document.id);
        return ids;
    };
    storage->Read([&](Transaction& transaction) {
        // Upper case comes before lower case, and "é" last because its UTF-8 starts with 0xC3. A
        // collation by language would mix the cases and put "é" among the letters.
        EXPECT_THAT(ids(transaction.List("challenges/2026-03/players", 10, AnyBytes)),
                    testing::ElementsAre("B", "Z", "a", "b", "unranked", "é"));
        // After "b" with 9, the tie at 3 goes by id as B, Z, a, é, and the limit of three cuts it
        // after "Z".
        EXPECT_THAT(ids(transaction.Top("challenges/2026-03/players", 3, AnyBytes)),
                    testing::ElementsAre("b", "B", "Z"));
    });
}

TEST_P(StorageTest, TheTopOfACollectionIsReadThroughAnIndexWithoutSorting) {
    if (GetParam() == Kind::Sqlite) {
        // SQLite's plan names a sorting step "TEMP B-TREE", so its absence shows that the index
        // already gives the order.
        EXPECT_THAT(ExplainTop(), AllOf(HasSubstr("documents_by_ranking"), Not(HasSubstr("TEMP B-TREE"))));
        return;
    }
    // PostgreSQL plans by the statistics, so it is shown a crowd, as the server's own analysis of the table would.
    storage->Write([](Transaction& transaction) {
        // Half of the 4,000 rows belong to another collection, and the stars repeat from 0 to 36,
        // so the index has both a collection to select and ties to order.
        for (int player = 0; player < 2000; ++player) {
            const std::string id = std::to_string(player);
            transaction.Put("challenges/2026-03/players/" + id, id, {{"stars", player % 37}});
            transaction.Put("users/" + id, id, {{"nickname", id}});
        }
    });
    // Runs on a connection of its own once the Write above has committed, since ANALYZE counts
    // only rows that it can see.
    PostgresConnection(database.Url()).ExecuteScript("ANALYZE documents");
    EXPECT_THAT(ExplainTop(), AllOf(HasSubstr("Index Scan using documents_by_ranking"), Not(HasSubstr("Sort"))));
}

TEST_P(StorageTest, CountsWhatEachOwnerKeepsInTheTransactionThatChangesIt) {
    // Three bytes in UTF-8 and one character, so that its document takes 14 bytes in 12 characters.
    const Json euro{{"text", "\u20ac"}};
    // A document's path counts too: "games" and "a" take 6 bytes.
    const auto bytes = [](const Json& fields) { return 6 + static_cast<std::int64_t>(DumpJson(fields).size()); };
    // Reads in a new transaction on the given server, and so sees only what has been committed.
    const auto usage = [&](Storage& server, const char* owner) {
        StoredUsage found;
        server.Read([&](Transaction& transaction) { found = transaction.UsageOf(owner); });
        return std::pair(found.documents, found.bytes);
    };
    storage->Write([&](Transaction& transaction) {
        transaction.Put("games/a", "ann", euro);
        transaction.Put("games/b", "ann", {{"n", 1}});
        transaction.Put("games/c", "bo", {{"n", 1}});
        // The count already includes the two documents put earlier in this same transaction.
        EXPECT_EQ(transaction.UsageOf("ann").documents, 2);
    });
    // The euro document takes 20 bytes and {"n":1} takes 6 + 7 = 13, so ann has 33.
    EXPECT_EQ(usage(*storage, "ann"), std::pair(std::int64_t{2}, bytes(euro) + bytes({{"n", 1}})));
    // Ties the helper to a fixed number. Were the character written as a six-byte escape, both
    // sides above would still agree, but the text would take 17 bytes and not 14.
    EXPECT_EQ(bytes(euro), 6 + 14);

    // An overwrite counts the difference, a delete takes its document away, and a refused write changes nothing.
    storage->Write([&](Transaction& transaction) {
        // The overwrite goes from 20 bytes to 14 and the delete takes off 13, so 33 becomes 14.
        transaction.Put("games/a", "ann", {{"n", 22}});
        transaction.Delete("games/b");
    });
    EXPECT_THROW(storage->Write([](Transaction& transaction) {
        // Had this Put survived the exception, ann would have two documents and 27 bytes.
        transaction.Put("games/d", "ann", {{"n", 1}});
        throw std::domain_error("refused");
    }),
                 std::domain_error);
    // Asks a newly opened server, so the count has to come from the database and not from the
    // memory of the one that wrote.
    EXPECT_EQ(usage(*Open(), "ann"), std::pair(std::int64_t{1}, bytes({{"n", 22}})));

    storage->Write([](Transaction& transaction) { transaction.DeleteOwnedBy("ann"); });
    EXPECT_EQ(usage(*storage, "ann"), std::pair(std::int64_t{0}, std::int64_t{0}));
    EXPECT_EQ(usage(*storage, "bo"), std::pair(std::int64_t{1}, bytes({{"n", 1}})));
}

TEST_P(StorageTest, ADatabaseFromBeforeTheCountIsCountedWhenItIsUpdated) {
    // Spelt out here and not taken from the storages, since it has to stay as it is when their
    // schema moves on.
    constexpr const char* FirstSchema =
        "CREATE TABLE documents (collection TEXT NOT NULL, id TEXT NOT NULL, owner TEXT NOT NULL, ranking INTEGER, "
        "fields TEXT NOT NULL, PRIMARY KEY (collection, id));";
    constexpr const char* Rows =
        "INSERT INTO documents VALUES ('games', 'a', 'ann', NULL, '{\"n\":1}'), ('games', 'b', 'ann', NULL, '{}'), "
        "('games', 'c', 'bo', NULL, '{}');";
    // Declared before `updated`, so that the storage is closed before its folder or database is
    // removed.
    const Files::TemporaryFolder olderFolder;
    std::optional<TestDatabase> olderDatabase;
    std::unique_ptr<Storage> updated;
    if (GetParam() == Kind::Sqlite) {
        // The rows come in as part of the old schema's one step.
        const std::string firstStep = std::string(FirstSchema) + Rows;
        // The array holds only a pointer, so firstStep has to stay a named string for as long as
        // it is used.
        const char* const schema[] = {firstStep.c_str()};
        // This temporary closes its connection at the end of the statement, before SqliteStorage
        // opens the same file and updates it.
        SqliteConnection(olderFolder.Path() + "/backend.db", schema);
        updated = std::make_unique<SqliteStorage>(olderFolder.Path() + "/backend.db");
    } else {
        olderDatabase.emplace();
        // The version row is written by hand along with the table, so that PostgresStorage finds a
        // database at version 1 and runs the steps after it.
        PostgresConnection(olderDatabase->Url())
            .ExecuteScript(
                (std::string(FirstSchema) + Rows +
                 "CREATE TABLE tessal_schema (version INTEGER NOT NULL); INSERT INTO tessal_schema VALUES (1);")
                    .c_str());
        updated = std::make_unique<PostgresStorage>(olderDatabase->Url());
    }
    updated->Read([](Transaction& transaction) {
        // The rows were inserted with plain SQL, so no Put has counted them, and the right number
        // can only come from the update.
        EXPECT_EQ(transaction.UsageOf("ann").documents, 2);
        // Its fields' 9 bytes, and its paths' 12.
        EXPECT_EQ(transaction.UsageOf("ann").bytes, 21);
        EXPECT_EQ(transaction.UsageOf("bo").documents, 1);
    });
}

TEST_P(StorageTest, AScanStopsAtTheBytesThatItMayRead) {
    // Comes to 101 bytes as JSON, so five documents take 505.
    const Json fields{{"text", std::string(90, 'x')}};
    const auto size = DumpJson(fields).size();
    storage->Write([&](Transaction& transaction) {
        for (int i = 0; i < 5; ++i) {
            transaction.Put("challenges/2026-03/players/" + std::to_string(i), "p", {{"stars", i}, {"text", "x"}});
            transaction.Put("games/" + std::to_string(i), "p", fields);
        }
    });
    storage->Read([&](Transaction& transaction) {
        // The limit is inclusive: exactly 505 bytes are still read, while 504 below are refused.
        EXPECT_EQ(transaction.List("games", 10, 5 * size).size(), 5u);
        // The count of three ends the scan first, so the two documents after it do not add to the
        // bytes.
        EXPECT_EQ(transaction.List("games", 3, 3 * size).size(), 3u);
        // Throws and does not return the four documents that would fit, so a caller cannot take a
        // shortened list for a whole one.
        EXPECT_THROW(transaction.List("games", 10, 5 * size - 1), ScanTooLarge);
        // The stars have one digit throughout, so each row takes the same 22 bytes. Two rows fit
        // in 44, while five need 110 and are refused at 66.
        const std::size_t rowSize = DumpJson(Json{{"stars", 4}, {"text", "x"}}).size();
        EXPECT_EQ(transaction.Top("challenges/2026-03/players", 2, 2 * rowSize).at(0).id, "4");
        EXPECT_THROW(transaction.Top("challenges/2026-03/players", 5, 3 * rowSize), ScanTooLarge);
        // Counting reads no fields, and stops at its limit.
        EXPECT_EQ(transaction.CountUpTo("games", 10), 5u);
        EXPECT_EQ(transaction.CountUpTo("games", 3), 3u);
        EXPECT_EQ(transaction.CountUpTo("nothing", 3), 0u);
    });
}

/// A write that holds the writer, or a connection, until it is let go.
class HeldWrite {
public:
    // Returns once the write is inside its transaction, so a test can count on the writer being
    // taken from the next line on. The storage is held by reference and must outlive this object.
    HeldWrite(Storage& storage, std::string writer)
        : thread([this, &storage, writer = std::move(writer)] {
              storage.Write(
                  [&](Transaction& transaction) {
                      transaction.Put("held/" + writer, writer, {{"n", 1}});
                      std::unique_lock lock(mutex);
                      isHeld = true;
                      changed.notify_all();
                      // Waiting gives up the mutex, which lets the constructor see isHeld, but
                      // keeps the transaction open until LetGo.
                      changed.wait(lock, [&] { return isLetGo; });
                  },
                  writer);
          }) {
        std::unique_lock lock(mutex);
        // The predicate also covers a thread that has set isHeld and notified before this wait
        // began.
        changed.wait(lock, [&] { return isHeld; });
    }
    ~HeldWrite() { LetGo(); }

    void LetGo() {
        {
            // The lock ends with this block, before the join. Joining while holding it would never
            // end, as the writer needs the mutex to wake from its wait.
            const std::lock_guard lock(mutex);
            isLetGo = true;
        }
        changed.notify_all();
        // After the join the write is finished, not merely released. The check for joinable lets
        // the destructor run after an explicit LetGo.
        if (thread.joinable()) thread.join();
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    bool isHeld = false;
    bool isLetGo = false;
    // Declared last, so that the mutex, the condition and both flags exist before the thread
    // starts to use them.
    std::thread thread;
};

/// A write that holds the writer for `took`, as a large batch does.
Storage::Work Taking(WriterShare::Clock::duration took, std::string path) {
    // Sleeps inside the transaction, after the Put, so that the time counts as time with the
    // writer. A duration of {} makes an ordinary quick write.
    return [took, path = std::move(path)](Transaction& transaction) {
        transaction.Put(path, "someone", {{"n", 1}});
        std::this_thread::sleep_for(took);
    };
}

TEST_P(StorageTest, AWriterPastItsShareIsToldToComeBackWhileOthersWriteButNotWhenAlone) {
    // Three writes of half a share each bring "heavy" to about one and a half shares.
    for (int i = 0; i < 3; ++i) storage->Write(Taking(WriterShare::Share / 2, "games/large"), "heavy");
    EXPECT_FALSE(storage->IsPastShare("heavy")) << "nobody else writes";
    {
        const HeldWrite other(*storage, "light");
        EXPECT_TRUE(storage->IsPastShare("heavy"));
        // The refusal comes without the work being run, which is why games/refused is missing
        // below.
        EXPECT_THROW(storage->Write(Taking({}, "games/refused"), "heavy"), WriterBusy);
        // Others, and the server's own writes, are not held back.
        EXPECT_FALSE(storage->IsPastShare("light2"));
        EXPECT_FALSE(storage->IsPastShare(""));
    }
    // "heavy" has still had more than its share, but the held write ended with the block above, so
    // it may write again.
    storage->Write(Taking({}, "games/alone"), "heavy");
    storage->Read([](Transaction& transaction) {
        EXPECT_FALSE(transaction.Get("games/refused"));
        EXPECT_TRUE(transaction.Get("games/alone"));
    });
}

TEST_P(StorageTest, AccountsThatEachKeepToTheirShareAreHeldBackTogether) {
    for (int i = 0; i < 7; ++i)
        storage->Write(Taking(WriterShare::Share * 9 / 10, "games/g"), "many" + std::to_string(i));
    // The seven before it took nine tenths of a share each, 6.3 in all, with none past its own.
    // This account has had twice what counts as nothing, which is enough to be held back along
    // with them, while "new" has had no time and is not.
    storage->Write(Taking(2 * storage->Share().Slight(), "games/g"), "some");
    const HeldWrite other(*storage, "light");
    EXPECT_TRUE(storage->IsPastShare("some"));
    EXPECT_FALSE(storage->IsPastShare("new"));
}

TEST(WriterShare, LetsOnlySoManyWritesOfThoseWhoHaveHadSomeWaitAtOnce) {
    WriterShare share(WriterShare::SlightOnOneWriter);
    // One fixed moment is passed to every call, so nothing ages in between and the speed of the
    // machine does not matter.
    const auto now = WriterShare::Clock::now();
    const std::size_t most = WriterShare::MaxHeavyAtOnce;
    const auto name = [](std::size_t i) { return "some" + std::to_string(i); };
    // Each past what counts as nothing, and all of them together short of their share.
    const auto some = share.Slight() + std::chrono::milliseconds(1);
    // Makes sure that the refusal below comes from the number waiting. If the accounts together
    // reached HeavyShare, that rule could refuse them first.
    ASSERT_LT((most + 1) * some, WriterShare::HeavyShare);
    // Charges one account more than may wait at once, numbered 0 to `most`, and the last is the
    // one left without a turn.
    for (std::size_t i = 0; i <= most; ++i) share.Charge(name(i), some, now);
    {
        std::vector<std::unique_ptr<WriterShare::Turn>> waiting;
        for (std::size_t i = 0; i < most; ++i) {
            EXPECT_FALSE(share.IsPastShare(name(i), now)) << i;
            // A Turn takes its place when constructed and gives it back when destroyed, so keeping
            // them in the vector fills the places one by one.
            waiting.push_back(std::make_unique<WriterShare::Turn>(share, name(i), now));
        }
        EXPECT_TRUE(share.IsPastShare(name(most), now));
        EXPECT_THROW(WriterShare::Turn(share, name(most), now), WriterBusy);
        EXPECT_FALSE(share.IsPastShare("new", now));
        EXPECT_FALSE(share.IsPastShare("", now));
    }
    // The turns ended with the block, so the same account at the same moment is let in.
    EXPECT_FALSE(share.IsPastShare(name(most), now));
    // What was had counts half as it ages by a half-life.
    share.Charge("large", 4 * share.Slight(), now);
    EXPECT_EQ(share.Used("large", now), 4 * share.Slight());
    // Four times Slight becomes two after one half-life. The comparison allows a millionth of a
    // second for rounding.
    EXPECT_NEAR(std::chrono::duration<double>(share.Used("large", now + WriterShare::HalfLife)).count(),
                std::chrono::duration<double>(2 * share.Slight()).count(), 1e-6);
}

TEST(SqliteStorage, TakesTheWaitingWritesOfThoseWhoHaveHadTheLeastOfTheWriterFirst) {
    const Files::TemporaryFolder folder;
    SqliteStorage storage(folder.Path() + "/backend.db");
    // Charges "heavy" with four times what counts as nothing, so that it ranks behind "light",
    // which has had no time.
    storage.Write(Taking(4 * storage.Share().Slight(), "games/g"), "heavy");
    std::mutex mutex;
    std::vector<std::string> order;
    const auto noting = [&](const std::string& who) {
        return [&, who](Transaction& transaction) {
            transaction.Put("games/" + who, who, {{"n", 1}});
            // Noted inside the transaction, so the list shows the order in which the writes ran
            // and not the order in which their calls returned.
            const std::lock_guard lock(mutex);
            order.push_back(who);
        };
    };
    HeldWrite first(storage, "first");
    // "heavy" queues first while the writer is held, and the pauses give each thread time to reach
    // the queue. By order of arrival the result would be the reverse.
    std::jthread heavy([&] { storage.Write(noting("heavy"), "heavy"); });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::jthread light([&] { storage.Write(noting("light"), "light"); });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    first.LetGo();
    // Both joins come before the check, since the jthreads would otherwise finish only at the end
    // of the test, after the list had been read.
    heavy.join();
    light.join();
    EXPECT_THAT(order, testing::ElementsAre("light", "heavy"));
}

/// A tree of small values takes many times its text, and the writer's cache is bounded by the tree.
TEST(ParsedDocuments, AreBoundedByWhatTheyHoldInMemory) {
    Json maps = Json::array();
    // The text takes 60,007 bytes, two for each empty object and one for each comma, so the tree
    // has to take over 1.2 million for the check below.
    for (int i = 0; i < 20'000; ++i) maps.push_back(Json::object());
    const Json fields{{"m", maps}};
    const std::string text = DumpJson(fields);
    EXPECT_GT(JsonFootprint(fields), 20 * text.size());

    ParsedDocuments parsed;
    // The 200 texts come to about 12 million bytes, but the trees to over 240 million, so a bound
    // on the text alone would let in far more memory than it says.
    for (int i = 0; i < 200; ++i) {
        parsed.Keep("games/" + std::to_string(i), text, fields);
        EXPECT_LE(parsed.Bytes(), ParsedDocuments::MaxBytes);
    }
    // The cache has to stay more than half full, which one that emptied itself whenever it was
    // full might not.
    EXPECT_GT(parsed.Bytes(), ParsedDocuments::MaxBytes / 2);
    EXPECT_NE(parsed.Find("games/199", text), nullptr);
    // An entry counts only for the very text that it was parsed from, so a document changed since
    // is not answered from the cache.
    EXPECT_EQ(parsed.Find("games/199", "{}"), nullptr);

    // One entry too large for the cache leaves it, and does not clear the rest.
    Json huge = Json::array();
    for (int i = 0; i < 200'000; ++i) huge.push_back(Json::object());
    // The entry for games/199 is replaced by one that is too large to keep, so the bytes of the
    // old one have to come off while games/198 stays.
    const std::size_t before = parsed.Bytes();
    parsed.Keep("games/199", DumpJson(huge), huge);
    EXPECT_EQ(parsed.Find("games/199", text), nullptr);
    EXPECT_LT(parsed.Bytes(), before);
    EXPECT_NE(parsed.Find("games/198", text), nullptr);
}

/// What only a database server has: servers that start together, connections that it drops, versions.
class PostgresStorageTest : public testing::Test {
protected:
    void SetUp() override {
        if (!database.Exists()) GTEST_FAIL() << TestDatabase::Missing;
    }

    TestDatabase database;
};

TEST_F(PostgresStorageTest, ServersStartingTogetherMakeOneSchema) {
    std::vector<std::jthread> servers;
    std::atomic<int> numStarted = 0;
    for (int i = 0; i < 6; ++i) {
        servers.emplace_back([&] {
            // Builds a storage and drops it at once. The count goes up only after the constructor
            // has succeeded.
            PostgresStorage(database.Url());
            ++numStarted;
        });
    }
    servers.clear();
    EXPECT_EQ(numStarted, 6);
}

TEST_F(PostgresStorageTest, RunsAgainOnAnotherConnectionWhatALostOneLeftUndone) {
    PostgresStorage storage(database.Url());
    // Ends the other connections to this test's database and spares its own, which would otherwise
    // be cut while asking.
    const auto closeTheOthers = [&] {
        PostgresConnection(database.Url())
            .Execute(
                "SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                "WHERE datname = current_database() AND pid <> pg_backend_pid()");
    };
    const auto addOne = [](Transaction& transaction) {
        transaction.Put("counters/c", "owner", {{"n", IntegerOr(transaction.GetOrEmpty("counters/c"), "n") + 1}});
    };
    storage.Write(addOne);
    closeTheOthers();
    // The connection was lost between two writes here, and in the middle of one below.
    storage.Write(addOne);

    int numRuns = 0;
    storage.Write([&](Transaction& transaction) {
        // Only the first run cuts the connections, and it does so before its own statements, so
        // they fail and the work runs again. Work given to Write may thus run more than once, and
        // what it changes outside the transaction, such as numRuns, is not undone.
        if (++numRuns == 1) closeTheOthers();
        addOne(transaction);
    });
    EXPECT_EQ(numRuns, 2);
    // Three writes give 3, so the run that was cut off has left nothing behind.
    storage.Read([](Transaction& transaction) { EXPECT_EQ(transaction.GetOrEmpty("counters/c"), (Json{{"n", 3}})); });
}

TEST_F(PostgresStorageTest, GivesUpOnConnectionsThatKeepBeingLostWithTheirOwnError) {
    PostgresStorage storage(database.Url());
    int numRuns = 0;
    try {
        storage.Write([&](Transaction& transaction) {
            ++numRuns;
            transaction.Get("counters/c");
            // Cuts the connection in every run, so no attempt can succeed and the limit of 100
            // runs ends the write.
            PostgresConnection(database.Url())
                .Execute(
                    "SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                    "WHERE datname = current_database() AND pid <> pg_backend_pid()");
            transaction.Put("counters/c", "owner", {{"n", 1}});
        });
        ADD_FAILURE() << "The write was carried out";
    } catch (const PostgresError& error) {
        // The error has to tell of the lost connection and not of a conflict with other writers,
        // which would send a reader looking for the wrong cause.
        EXPECT_FALSE(error.IsConflict()) << error.what();
        EXPECT_THAT(error.what(), Not(HasSubstr("meeting others")));
    }
    EXPECT_EQ(numRuns, 100);
    storage.Read([](Transaction& transaction) { EXPECT_EQ(transaction.Get("counters/c"), std::nullopt); });
}

TEST_F(PostgresStorageTest, RefusesATextThatAZeroByteWouldCutShort) {
    PostgresStorage storage(database.Url());
    using namespace std::string_literals;
    // The `s` suffix keeps the zero byte and the "h" after it. Passed on as a C string the path
    // would end at the zero and name games/g, a different document.
    EXPECT_THROW(storage.Write([](Transaction& transaction) { transaction.Put("games/g\0h"s, "owner", {{"n", 1}}); }),
                 std::invalid_argument);
    // The list is empty, so the shortened path was not written either.
    storage.Read(
        [](Transaction& transaction) { EXPECT_THAT(transaction.List("games", 10, AnyBytes), testing::IsEmpty()); });
}

TEST_F(PostgresStorageTest, AStatementEndsAfterItsTimeoutWhichTheUrlMayChange) {
    PostgresConnection connection(database.Url());
    EXPECT_EQ(connection.Execute("SHOW statement_timeout").Text(0, 0), "30s");
    // The URL may already have a query, and then the option is joined to it with "&".
    const std::string separator = database.Url().find('?') == std::string::npos ? "?" : "&";
    // Decodes to "-c statement_timeout=200", which PostgreSQL takes as milliseconds, so the sleep
    // of five seconds is cut short.
    PostgresConnection shortened(database.Url() + separator + "options=-c%20statement_timeout%3D200");
    EXPECT_THAT([&] { shortened.Execute("SELECT pg_sleep(5)"); },
                ThrowsMessage<PostgresError>(HasSubstr("statement timeout")));
    // The timeout ends the statement and not the connection, which goes on answering.
    EXPECT_EQ(shortened.Execute("SELECT 1").Text(0, 0), "1");
}

TEST_F(PostgresStorageTest, RefusesANewerDatabaseAndLeavesItAlone) {
    PostgresStorage(database.Url()).Write([](Transaction& transaction) {
        transaction.Put("games/g", "owner", {{"level", 1}});
    });
    PostgresConnection(database.Url()).Execute("UPDATE tessal_schema SET version = 99");
    EXPECT_THAT([&] { PostgresStorage{database.Url()}; }, ThrowsMessage<PostgresError>(HasSubstr("newer")));
    // Counts through a bare connection, since PostgresStorage now refuses to open this database.
    EXPECT_EQ(PostgresConnection(database.Url()).Execute("SELECT count(*) FROM documents").Text(0, 0), "1");
}

}  // namespace
}  // namespace Tessal
