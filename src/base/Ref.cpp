/*
 * Throws the logic_error for a Ref dereferenced while empty.
 */
#include "base/Ref.h"

#include <stdexcept>

namespace Tessal {

void ThrowEmptyRef() {
    throw std::logic_error("Used a reference to an object that is not there");
}

}  // namespace Tessal
