#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "base/Archive.h"

namespace Tessal::Drive {

/// Pieces of the error messages that a script has declared.
struct DeclaredErrors {
    void Fields(Archive& archive);

    std::vector<std::string> allowed;
    /// Each stands for one error that has yet to be logged.
    std::vector<std::string> awaited;
};

/// Collects the errors and Qt's warnings that are logged while it exists.
class ErrorWatch {
public:
    explicit ErrorWatch(DeclaredErrors& declared);
    ErrorWatch(const ErrorWatch&) = delete;
    ~ErrorWatch();

    /// Those since the last call that were not declared.
    std::vector<std::string> TakeUnexpected();
    /// Fails the script if there are any.
    void Check();

private:
    DeclaredErrors& declared;
    std::mutex mutex;
    std::vector<std::string> logged;
};

}  // namespace Tessal::Drive
