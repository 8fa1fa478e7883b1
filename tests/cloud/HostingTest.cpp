#include "cloud/CloudFixture.h"

namespace Tessal {
namespace {

using namespace std::chrono_literals;
using enum StatusCode;

OVER_BOTH_TRANSPORTS(HostingContract);

TEST_P(HostingContract, TheConfigurationIsServedAsTextsAndFollowsItsFile) {
    TestDevice& device = NewDevice();
    Configure("on", true);
    Configure("factor", 0.6);
    Wait(device->config.FetchAndActivate());
    EXPECT_EQ(device->config.GetString("on"), "true");
    EXPECT_EQ(device->config.GetString("factor"), "0.6");
    EXPECT_EQ(device->config.GetString("absent"), "");
    EXPECT_EQ(ParseJson(device->config.GetString("level_rewards"))["tiers"].size(), 2u);

    Configure("factor", "0.7");
    *device.fault = {.effect = NetworkFault::Cut, .times = 1};
    EXPECT_THROW(Wait(device->config.FetchAndActivate()), ConnectionError);
    EXPECT_EQ(device->config.GetString("factor"), "0.6");
    Wait(device->config.FetchAndActivate());
    EXPECT_EQ(device->config.GetString("factor"), "0.7");

    Files::Write(PathOf("config.json"), "{ half an edit");
    Wait(device->config.FetchAndActivate());
    EXPECT_EQ(device->config.GetString("factor"), "0.7");
    EXPECT_EQ(errors.Take().size(), 1u);
}

TEST_P(HostingContract, ObjectStorageServesItsBucketsAndNothingElse) {
    const std::string clip("\xff\0mp3", 5);
    Files::Write(PathOf("buckets/courses/Cards.txt"), "hola\thello");
    Files::Write(PathOf("buckets/speech/Blue1.mp3"), clip);
    Files::Write(PathOf("outside.mp3"), "secret");
    TestDevice& device = NewDevice();
    const HttpClient& http = device->http;
    const std::string authorize = http.StorageHost() + std::string(Endpoint::AuthorizeStorage);

    EXPECT_EQ(CodeOf(http.Get(authorize, {.authorization = StorageKey{"key-id", "guess"}.Authorization()})),
              Unauthenticated);
    const Json grant = ParseJson(Wait(http.Get(authorize, {.authorization = "Basic a2V5LWlkOmtleS1zZWNyZXQ="})));
    const std::string files = grant["apiUrl"].get<std::string>() + "/file/";
    const std::string token = grant["authorizationToken"];

    EXPECT_EQ(Wait(http.Get(files + "courses/Cards.txt", {.authorization = token})), "hola\thello");
    EXPECT_EQ(Wait(http.Get(files + "courses/Cards.txt", {.authorization = token, .maxBytes = 4})), "hola");
    EXPECT_EQ(Wait(http.Get(files + "speech/Blue1.mp3")), clip);
    EXPECT_EQ(CodeOf(http.Get(files + "courses/Cards.txt")), Unauthenticated);
    EXPECT_EQ(CodeOf(http.Get(files + "courses/Absent.txt", {.authorization = token})), NotFound);
    for (const std::string& name : {std::string("../outside.mp3"), std::string("speech/../../outside.mp3"),
                                    std::string("%2e%2e/outside.mp3"), std::string("speech/..%2f..%2foutside.mp3"),
                                    std::string("courses/Cards.txt%00.mp3"), "speech/" + PathOf("outside.mp3")}) {
        EXPECT_THAT(CodeOf(http.Get(files + name)), testing::AnyOf(InvalidArgument, NotFound)) << name;
    }

    *device.fault = {.delay = 4s, .storageOnly = true};
    EXPECT_THROW(Wait(http.Get(files + "speech/Blue1.mp3", {.timeout = 3s})), ConnectionError);
    EXPECT_EQ(Wait(http.Get(files + "speech/Blue1.mp3", {.timeout = 6s})), clip);
    *device.fault = {.effect = NetworkFault::Cut, .storageOnly = true};
    EXPECT_EQ(CodeOf(device->config.FetchAndActivate()), Ok);
}

}  // namespace
}  // namespace Tessal
