#include <thread>

#include <gmock/gmock.h>

#include "backend/storage/SqliteStorage.h"
#include "base/Files.h"
#include "protocol/WireJson.h"

namespace Tessal {
namespace {

using testing::HasSubstr;

class StorageTest : public testing::Test {
protected:
    Files::TemporaryFolder folder;
    SqliteStorage storage{folder.Path() + "/backend.db"};
};

TEST_F(StorageTest, WritersThatShareACommitSucceedAndFailAlone) {
    const auto count = [](Transaction& transaction) { return IntegerOr(transaction.GetOrEmpty("counters/c"), "n"); };
    const auto addHundred = [&](bool fails) {
        for (int i = 0; i < 100; ++i) {
            const auto addOne = [&](Transaction& transaction) {
                transaction.Put("counters/c", "owner", {{"n", count(transaction) + 1}});
                if (fails) throw std::domain_error("refused");
            };
            if (fails) {
                EXPECT_THROW(storage.Write(addOne), std::domain_error);
            } else {
                storage.Write(addOne);
            }
        }
    };
    std::vector<std::jthread> writers;
    for (int i = 0; i < 8; ++i) writers.emplace_back(addHundred, i % 2 == 0);
    writers.clear();
    storage.Read([&](Transaction& transaction) { EXPECT_EQ(count(transaction), 400); });
}

TEST_F(StorageTest, AWriterSeesWhatAnotherConnectionChanged) {
    const auto read = [&] {
        Json fields;
        storage.Write([&](Transaction& transaction) { fields = transaction.GetOrEmpty("games/g"); });
        return fields;
    };
    storage.Write([](Transaction& transaction) { transaction.Put("games/g", "owner", {{"level", 1}}); });
    ASSERT_EQ(read(), (Json{{"level", 1}}));

    SqliteStorage other(folder.Path() + "/backend.db");
    other.Write([](Transaction& transaction) { transaction.Put("games/g", "owner", {{"level", 2}}); });
    EXPECT_EQ(read(), (Json{{"level", 2}}));
}

TEST_F(StorageTest, TheTopOfACollectionIsReadThroughAnIndexWithoutSorting) {
    EXPECT_THAT(storage.ExplainTop(), AllOf(HasSubstr("documents_by_ranking"), Not(HasSubstr("TEMP B-TREE"))));
}

}  // namespace
}  // namespace Tessal
