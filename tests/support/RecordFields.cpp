/*
 * Reads a struct's field names from its header text: it skips lines until one starts with "struct
 * <name> {", then takes each field-like line until a line starts with "};", so the names come in
 * declaration order.
 */
#include "tests/support/RecordFields.h"

namespace velmora::test {

std::vector<std::string> declaredFieldNames(std::string_view header, std::string_view structName)
{
    std::ifstream in(sourcePath(header));
    std::vector<std::string> names;
    const std::string opening = "struct " + std::string(structName) + " {";
    bool inside = false;
    // "type Name;", "type Name = value;" or "type Name{...};", a comment after it allowed.
    static const std::regex field(R"(^\s*[^/].*?\s(\w+)\s*(=[^;]*|\{[^;]*\})?;\s*(//.*)?$)");
    for (std::string line; std::getline(in, line);) {
        if (!inside) {
            inside = line.rfind(opening, 0) == 0;
            continue;
        }
        if (line.rfind("};", 0) == 0)
            break;
        std::smatch match;
        // Friend declarations are skipped; for "    int count = 0; // items" the captured name is
        // "count".
        if (line.find("friend ") == std::string::npos && std::regex_match(line, match, field))
            names.push_back(match[1]);
    }
    return names;
}

} // namespace velmora::test
