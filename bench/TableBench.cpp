// Reading a 10,000-row table, beside the bare XML parse of the same text.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <pugixml.hpp>

#include "Stopwatch.h"
#include "content/tables/battle/MonsterDesc.h"

namespace lodestep {
namespace {

constexpr int kRows = 10000;

std::string MonsterTable() {
    std::string text = "<MonsterConfig>\n";
    for (int id = 1; id <= kRows; ++id) {
        text += fmt::format(
            R"(<MonsterDesc strId="monster{0}" id="{0}" world="1" name="白蠕虫" res="WhiteWorm" )"
            R"(groupId="2" hp="120" thinkTime="0.5" radius="0.06" speed="0.25" skills="101|102" )"
            R"(flyHeight="0" getTarget="1" lostTarget="1.6" beHitType="2" beHitLevel="3" )"
            R"(beHitRate="0" traceSpeed="0.35" squeezeRate="1" mustKill="true" invincible="false"/>)"
            "\n",
            id);
    }
    return text + "</MonsterConfig>\n";
}

void TableBareXmlParse(benchmark::State& state) {
    const std::string text = MonsterTable();
    for ([[maybe_unused]] auto _ : state) {
        pugi::xml_document document;
        benchmark::DoNotOptimize(document.load_buffer(text.data(), text.size()));
    }
}
BENCHMARK(TableBareXmlParse)->Unit(benchmark::kMillisecond);

// Each turn also times the bare parse, so that a busy machine slows both alike.
void TableLoad(benchmark::State& state) {
    const std::string file = MonsterTable();
    std::string text;
    const TableSource source = [&text](std::string_view) { return std::move(text); };
    double loadSeconds = 0;
    double parseSeconds = 0;
    for ([[maybe_unused]] auto _ : state) {
        // As in the bare parse, the text is in memory already.
        text = file;
        const double seconds = SecondsFor([&] {
            MonsterDescContianer table;
            table.Load(source);
            benchmark::DoNotOptimize(table.GetMonsterData(kRows));
        });
        loadSeconds += seconds;
        state.SetIterationTime(seconds);
        parseSeconds += SecondsFor([&] {
            pugi::xml_document document;
            benchmark::DoNotOptimize(document.load_buffer(file.data(), file.size()));
        });
    }
    state.counters["vs_bare_parse"] = loadSeconds / parseSeconds;
}
BENCHMARK(TableLoad)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lodestep
