/*
 * Flattens a JSON object into a map of texts, keeping numbers and booleans in their JSON spelling.
 */
#include "net/JsonFields.h"

#include <nlohmann/json.hpp>

#include "engine/base/Json.h"

namespace lodestep {

std::optional<JsonFields> JsonFields::Parse(std::string_view text) {
    const std::optional<nlohmann::json> json = ParseJson(text);
    if (!json || !json->is_object()) {
        return std::nullopt;
    }
    JsonFields object;
    for (auto field = json->begin(); field != json->end(); ++field) {
        // Creates the entry before the type is known, so a null, array or object counts as present
        // but reads as empty.
        std::string& value = object.m_fields[field.key()];
        if (field->is_string()) {
            // Dumping a string would keep its quotes and escapes.
            value = field->get<std::string>();
        } else if (!field->is_null() && !field->is_structured()) {
            value = field->dump();
        }
    }
    return object;
}

}  // namespace lodestep
