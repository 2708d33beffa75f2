/*
 * Walks the rows of the special key table and copies the few values it knows into fields of the
 * container. Rows are not stored, so a value has to be matched while its row is read.
 */
#include "content/tables/settings/SpecialKeyContainer.h"

namespace lodestep {

namespace {

constexpr TableFormat kFormat{"SpecialKeyConfig", "SpecialKeyDesc"};
constexpr int kPlumberBootsRelic = 1014;
constexpr int kBrillianceRelic = 1056;

}  // namespace

void CSpecialKeyContainer::Load(const TableSource& source) {
    ReadTableRoot(LoadTableText(source, kFormat.file), kFormat.file, [this](const RowReader& root) {
        root.ForEachChild(kFormat.element, [this](const RowReader& row) { ReadRow(row); });
    });
}

void CSpecialKeyContainer::ReadRow(const RowReader& row) {
    int id = 0;
    row("id", id);
    const std::string_view key = row.Text("key");
    // Both id and key have to match, since the two relics share the key "attack_radius": with id
    // 1014 it sets the boots' radius, with 1056 the other one. Other pairs are passed over without
    // a message.
    if (id == kBrillianceRelic && key == "attack_radius") {
        row("value", m_fBrillianceRadius);
    } else if (id == kBrillianceRelic && key == "attack_interval") {
        row("value", m_fBrillianceInterval);
    } else if (id == kPlumberBootsRelic && key == "attack_radius") {
        row("value", m_fPlumberBootsRadius);
    }
}

}  // namespace lodestep
