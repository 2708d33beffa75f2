// The table reader: any text, given as any one table, loads or is refused with a TableError.
#include "content/tables/Tables.h"
#include "fuzz/FuzzInput.h"

namespace lodestep {
namespace {

// Loads one step of the set at a time.
class OneTable : public Tables {
public:
    explicit OneTable(std::string text)
        : Tables([text = std::move(text)](std::string_view) { return text; }) {}

    size_t StepCount() const { return TableCount() + 2; }
    void Load(size_t step) {
        if (step == 0) {
            LoadDefines();
        } else if (step == 1) {
            LoadSpecialKeys();
        } else {
            LoadTable(step - 2);
        }
    }
};

}  // namespace
}  // namespace lodestep

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace lodestep;
    FuzzInput input(data, size);
    const uint8_t choice = input.Byte();
    OneTable tables(std::string(FuzzInput::Text(input.Rest())));
    try {
        tables.Load(choice % tables.StepCount());
    } catch (const TableError&) {
    }
    return 0;
}
