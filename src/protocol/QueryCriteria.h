#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/Json.h"

namespace Tessal {

/// A document of a known collection.
struct StoredDocument {
    std::string id;
    Json fields;
};

/// Which documents of one collection are wanted, and in what order.
struct QueryCriteria {
    std::string collection;
    /// The values that fields must have.
    Json equal = Json::object();
    /// Documents without this field are left out. Ties, and everything when it is empty, go by id.
    std::string orderBy{};
    bool descending = false;
    std::optional<std::size_t> limit{};

    bool IsWholeCollection() const { return equal.empty() && orderBy.empty() && !limit; }

    /// Filters, sorts and cuts the documents of the collection.
    std::vector<StoredDocument> Apply(std::vector<StoredDocument> documents) const;

    Json ToJson() const;

    /// Throws InvalidArgument when the query is malformed.
    static QueryCriteria FromJson(const Json& json);
};

}  // namespace Tessal
