/*
 * Checks that records described by a Fields method can be read from JSON and written back, and
 * that a mistake in the text is reported with the place where it stands. One Fields method serves
 * both directions, so the names it gives are the keys and its order is the order of the output.
 * Beast uses the same method as a definition, loaded from a folder and then looked up by name.
 * Failures are matched on part of their message, so the wording counts as well as the type.
 */
#include <gmock/gmock.h>

#include "base/Definition.h"
#include "base/Files.h"

namespace Tessal {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Mood { Calm, Cross = 3 };

struct Inner {
    void Fields(Archive& field) { field("health", health); }
    int health = -1;
};

struct Outer {
    void Fields(Archive& field) {
        field("when", when);
        field("mood", mood);
        field("ids", ids);
        field("inner", inner);
    }
    std::int64_t when = 0;
    Mood mood = Mood::Calm;
    std::optional<std::vector<int>> ids;
    std::shared_ptr<Inner> inner;
};

struct Beast : Definition {
    void Fields(Archive& field) override {
        field("mood", mood);
        field("prey", prey);
    }
    // Refuses three prey or more: Fox below has two and loads, while D lists itself three times
    // and fails.
    void Check() const override { Require(prey.size() < 3, "too hungry"); }

    Mood mood = Mood::Calm;
    std::vector<const Beast*> prey;
};
TESSAL_DEFINITION(Beast);

void LoadDefinitions(std::string_view text) {
    const Files::TemporaryFolder folder;
    Files::Write(folder.Path() + "/beasts.json", text);
    Definitions::Load(folder.Path());
}

TEST(Archive, KeepsOrderAndLargeIntegersAndWritesAbsentRecordsFresh) {
    Outer outer;
    // The large number is odd and beyond 2^53, so a detour through a double would change it. The
    // text also has its fields out of order and one that Outer does not know.
    ReadJsonText(R"({"extra":1,"mood":3,"when":-8584321098765432101})", outer);
    EXPECT_FALSE(outer.ids);
    EXPECT_FALSE(outer.inner);
    EXPECT_EQ(ToJsonText(outer), R"({"when":-8584321098765432101,"mood":3,"ids":[],"inner":{"health":-1}})");
}

TEST(Archive, NamesThePlaceOfWhatIsWrong) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"ids":[1,"2"]})", "save: ids[1]: expected a whole number"},
        {R"({"inner":{"health":3000000000}})", "save: inner.health: the number is out of range"},
        {R"({"mood":"Glad"})", "is not one of Calm, Cross"},
        {"{", "save: parse error"},
        {std::string(1000, '['), "nested too deeply"},
    };
    for (const auto& [text, message] : cases) {
        Outer outer;
        EXPECT_THAT([&] { ReadJsonText(text, outer, "save"); }, ThrowsMessage<FormatError>(HasSubstr(message)));
    }
}

TEST(Definitions, LinkByNameInAnyOrderOrInPlace) {
    // Fox names Hen before Hen is defined, and its second prey is defined on the spot, without a
    // name.
    LoadDefinitions(R"({"Fox": {"type": "Beast", "prey": ["Hen", {"type": "Beast", "mood": "Cross"}]},
                        "Hen": {"type": "Beast"}})");
    const Beast& fox = Definitions::Get<Beast>("Fox");
    EXPECT_EQ(fox.prey.at(0), Definitions::Find<Beast>("Hen"));
    EXPECT_EQ(fox.prey.at(1)->mood, Mood::Cross);
}

TEST(Definitions, ReportFileFieldAndReason) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"A": {"type": "Beast", "mod": 1}})", "beasts.json: A.mod: there is no such field"},
        {R"({"B": {"type": "Beast", "prey": ["Z"]}})", "beasts.json: B.prey[0]: there is no definition \"Z\""},
        {R"({"C": {"type": "Bird"}})", "beasts.json: C.type: there is no type \"Bird\""},
        {R"({"D": {"type": "Beast", "prey": ["D", "D", "D"]}})", "beasts.json: D: too hungry"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { LoadDefinitions(text); }, ThrowsMessage<FormatError>(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace Tessal
