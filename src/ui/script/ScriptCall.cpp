/*
 * Builds the error for a refused argument, counting from 1 for scripts: index 0 with std::string
 * wanted gives "bad argument #1 (text expected)".
 */
#include "ui/script/ScriptCall.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/base/Guard.h"

namespace lodestep::script {

void ThrowBadArgument(size_t index, const std::type_info& wanted) {
    const bool isText = wanted == typeid(std::string) || wanted == typeid(std::string_view);
    throw std::invalid_argument(fmt::format("bad argument #{} ({} expected)", index + 1,
                                            isText ? "text" : TypeName(wanted)));
}

}  // namespace lodestep::script
