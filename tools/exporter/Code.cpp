#include "exporter/Code.h"

namespace quorvane::exporter {

GeneratedCode wrapInFiles(const std::filesystem::path& contentFile, const GeneratedCode& includes,
                          const GeneratedCode& body) {
    const std::string notice =
        "// Generated from " + contentFile.filename().string() + " by the exporter. Do not edit.\n";
    const auto inNamespace = [](const std::string& code) {
        return "\nnamespace quorvane {\n" + code + "\n} // namespace quorvane\n";
    };
    return {notice + "#pragma once\n\n" + includes.header + inNamespace(body.header),
            notice + "#include \"" + contentFile.stem().string() + ".h\"\n\n" + includes.source +
                inNamespace(body.source)};
}

std::string stringLiteral(std::string_view bytes) {
    std::string literal = "\"";
    for (const char letter : bytes) {
        // A question mark could start a trigraph, which compilers warn about.
        if (letter >= ' ' && letter <= '~' && letter != '"' && letter != '\\' && letter != '?') {
            literal += letter;
            continue;
        }
        literal += '\\';
        for (const unsigned shift : {6U, 3U, 0U}) {
            literal += static_cast<char>('0' + ((static_cast<unsigned char>(letter) >> shift) & 7));
        }
    }
    return literal + "\"";
}

std::string commaSeparated(const std::vector<std::string>& items, std::string_view prefix) {
    std::string list;
    for (const auto& item : items) {
        list.append(list.empty() ? "" : ", ").append(prefix).append(item);
    }
    return list;
}

} // namespace quorvane::exporter
