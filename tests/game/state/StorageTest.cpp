/*
 * Drives a storage client against an embedded cloud whose data lies in a temporary folder, and
 * breaks its network through a shared fault. Each network failure uses up one of the fault's
 * `times`, so the count left over tells how many tries the client made. The fixture counts alarms
 * raised for required downloads.
 */
#include <gmock/gmock.h>

#include "apps/common/OpenCloud.h"
#include "base/MainQueue.h"
#include "game/core/App.h"
#include "game/core/events/CommonEvents.h"
#include "game/state/storage/PublicCloudStorage.h"

namespace Tessal {
namespace {

using namespace std::chrono_literals;
using MainQueue::Wait;

class ObjectStorage : public testing::Test {
protected:
    // The destructor body runs before the members go, so App never points at a destroyed cloud.
    ObjectStorage() { App::cloud = cloud.get(); }
    ~ObjectStorage() override { App::cloud = nullptr; }

    void Publish(const std::string& name, std::string_view content) const {
        Files::Write(folder.Path() + "/buckets/courses/" + name, content);
    }
    std::string Download(const std::string& name, bool required) const {
        return Wait(storage.GetFileContents("courses", name, required));
    }

    Files::TemporaryFolder folder;
    // Must stand above `cloud`, whose initializer takes both it and `folder`.
    std::shared_ptr<NetworkFault> fault = std::make_shared<NetworkFault>();
    std::unique_ptr<Cloud> cloud =
        OpenCloud({.dataFolder = folder.Path(), .contentFolder = folder.Path(), .fault = fault});
    PublicCloudStorage storage;
    int alarms = 0;
    Subscription watch = CommonEvents::OnRequiredDownloadFail.Subscribe([this] { ++alarms; });
};

TEST_F(ObjectStorage, AuthorisationTriesFiveTimesAndWaitsLongerEachTime) {
    *fault = {.effect = NetworkFault::Cut, .times = 6};
    Wait(storage.AuthorizeAccount());
    EXPECT_EQ(fault->times, 1);
    EXPECT_FALSE(storage.IsAuthorized());
    EXPECT_EQ(alarms, 1);

    *fault = {.delay = 12s, .times = 9};
    Wait(storage.AuthorizeAccount());
    // Three tries met the 12 s delay (9 - 6): two gave up, and the third waited long enough.
    EXPECT_EQ(fault->times, 6);
    EXPECT_TRUE(storage.IsAuthorized());
}

TEST_F(ObjectStorage, ADownloadArrivesWholeOrNotAtAll) {
    Publish("fits.txt", std::string(500'000, 'a'));
    // One byte above the largest size that still arrives.
    Publish("long.txt", std::string(500'001, 'a'));
    Publish("empty.txt", "");
    Wait(storage.AuthorizeAccount());

    *fault = {.effect = NetworkFault::Fail, .times = 4};
    EXPECT_EQ(Download("fits.txt", true).size(), 500'000);

    for (const char* name : {"long.txt", "empty.txt", "absent.txt"}) {
        // The optional download must add nothing, so the single alarm belongs to the required one.
        alarms = 0;
        EXPECT_EQ(Download(name, false), "") << name;
        EXPECT_THAT([&] { Download(name, true); },
                    testing::ThrowsMessage<std::runtime_error>("Can't connect to server after 5 tries"));
        EXPECT_EQ(alarms, 1) << name;
    }
}

}  // namespace
}  // namespace Tessal
