// What every row class has: its file's format, and parsing of a whole text into rows.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/tables/reading/RowReader.h"
#include "content/tables/reading/TableSource.h"

namespace lodestep {

// What well-formed XML under another root element amounts to.
enum class MissingRoot { Error, NoRows };

struct TableFormat {
    const char* file;  // also the root element
    const char* element;
    MissingRoot missingRoot = MissingRoot::Error;
};

// Throws `TableError` where the format needs its root, and warns where it does not.
void ReportMissingRoot(const TableFormat& format);

// Nothing when the root element is missing. Messages call the text `file`, or the root without one.
template <class Row>
std::optional<std::vector<Row>> ParseRows(std::string_view xml, const TableFormat& format,
                                          std::string_view file = {}) {
    std::optional<std::vector<Row>> rows;
    ReadTableRoot(
        xml, format.file,
        [&](const RowReader& root) { root.Children(format.element, rows.emplace()); }, file);
    return rows;
}

template <class Row>
std::vector<Row> LoadTableRows(const TableSource& source, const TableFormat& format) {
    auto rows = ParseRows<Row>(LoadTableText(source, format.file), format);
    if (!rows) {
        ReportMissingRoot(format);
        return {};
    }
    return std::move(*rows);
}

// `Row` brings a `kFormat` and a `Read(const RowReader&)`. Malformed text throws `TableError`.
template <class Row>
struct TableRow {
    // The rows in file order; nothing when the root element is missing.
    static std::optional<std::vector<Row>> Parse(std::string_view xmlText) {
        return ParseRows<Row>(xmlText, Row::kFormat);
    }

    // For a configuration of one row: it is an error too that there is none.
    static Row ParseFirst(std::string_view xmlText) {
        auto rows = Parse(xmlText);
        if (!rows || rows->empty()) {
            throw TableError(std::string(Row::kFormat.file) + ".xml has no " +
                             Row::kFormat.element + " row");
        }
        return std::move(rows->front());
    }
};

}  // namespace lodestep
