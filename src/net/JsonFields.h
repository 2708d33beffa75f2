// The fields of a JSON object from a web service, each read as text.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace lodestep {

class JsonFields {
public:
    // Nothing unless the text is an object, nested no deeper than any JSON read here may be.
    static std::optional<JsonFields> Parse(std::string_view text);

    bool Has(const std::string& key) const { return m_fields.contains(key); }
    // Empty for a field that is missing, null, an array or an object.
    std::string Text(const std::string& key) const { return Has(key) ? m_fields.at(key) : ""; }

private:
    std::map<std::string, std::string> m_fields;
};

}  // namespace lodestep
