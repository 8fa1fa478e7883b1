#include <string>

#include <gmock/gmock.h>

#include "protocol/Status.h"
#include "protocol/WireJson.h"

namespace Tessal {
namespace {

/// `{"v":[…]}` holding `count` values in all: the map, the list, and `count - 2` of `element`.
std::string Holding(std::size_t count, const std::string& element) {
    std::string text = R"({"v":[)";
    for (std::size_t i = 0; i + 2 < count; ++i) text += (i == 0 ? "" : ",") + element;
    return text + "]}";
}

/// Every value counts once, whatever it is, and nothing inside a text does.
TEST(RequestBody, IsRefusedPastItsValuesBeforeAnyIsBuilt) {
    const struct {
        const char* element;
    } cases[] = {{"{}"}, {"[]"}, {"0"}, {"null"}, {R"("{},[],:")"}, {R"("a \" {},")"}};
    for (const auto& [element] : cases) {
        SCOPED_TRACE(element);
        EXPECT_NO_THROW(ParseRequestBody(Holding(MaxValuesInRequest, element)));
        try {
            ParseRequestBody(Holding(MaxValuesInRequest + 1, element));
            ADD_FAILURE() << "not refused";
        } catch (const CloudError& error) {
            EXPECT_EQ(error.Code(), StatusCode::InvalidArgument);
            EXPECT_THAT(error.what(), testing::HasSubstr("50,000 values"));
        }
    }
    // Each member of a map counts, and so does each map in a list.
    std::string members = "{";
    for (std::size_t i = 0; i < 1999; ++i) members += (i == 0 ? "" : ",") + ("\"k" + std::to_string(i) + "\":1");
    members += "}";
    EXPECT_NO_THROW(ParseRequestBody(Holding(MaxValuesInRequest / 2000 + 1, members)));
    EXPECT_THROW(ParseRequestBody(Holding(MaxValuesInRequest / 2000 + 2, members)), CloudError);
}

}  // namespace
}  // namespace Tessal
