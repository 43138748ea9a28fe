// A designed line imported from its network file and checked, as
// `flotation-check --groundwater-elevation 99,5 line.xml` does it: the file
// read by its record source, every well's H and H0 from its elevations, the
// check and the CSV result. Run as
//   build/bench/welltable/network_import_bench
#include "welltable/OutputBuffer.h"
#include "welltable/ResultWriters.h"
#include "welltable/TableCheck.h"
#include "welltable/TableFiles.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

namespace {

namespace fs = std::filesystem;

// The three catalogue wells, rims between 100 and 104 m, depths 2 to 5 m,
// every tenth structure a null structure as CAD programs export them.
std::string landXml(int structures)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" version=\"1.2\">\n"
                       "<Units><Metric linearUnit=\"meter\" diameterUnit=\"millimeter\"/></Units>\n"
                       "<PipeNetworks><PipeNetwork name=\"К1\"><Structs>\n";
    const char* diameters[] = {"630", "800", "1000"};
    for (int i = 0; i < structures; ++i) {
        const std::string rim = std::to_string(100 + i % 4) + "." + std::to_string(10 + i % 90);
        if (i % 10 == 9) {
            text += "<Struct name=\"Null Structure - (" + std::to_string(i) +
                    ")\" elevRim=\"0\" elevSump=\"0\"/>\n";
            continue;
        }
        text += "<Struct name=\"КК-" + std::to_string(i + 1) + "\" elevRim=\"" + rim +
                "\" elevSump=\"" + std::to_string(97 + i % 2) + ".40\" desc=\"Колодец\">"
                "<Center>5612.28 7401.50</Center><CircStruct diameter=\"" + diameters[i % 3] +
                "\"/><Invert elev=\"98.00\" flowDir=\"out\"/></Struct>\n";
    }
    return text + "</Structs></PipeNetwork></PipeNetworks></LandXML>\n";
}

std::string swmmModel(int junctions)
{
    std::string text = "[OPTIONS]\nFLOW_UNITS LPS\n\n[JUNCTIONS]\n";
    for (int i = 0; i < junctions; ++i)
        text += "К-" + std::to_string(i + 1) + " " + std::to_string(97 + i % 2) + ".40 " +
                std::to_string(2 + i % 3) + ".5 0 0 0\n";
    return text;
}

class NetworkFile {
public:
    NetworkFile(const std::string& name, const std::string& text)
        : path_((fs::temp_directory_path() / name).string())
    {
        std::ofstream(path_, std::ios::binary) << text;
    }
    ~NetworkFile() { fs::remove(path_); }
    NetworkFile(const NetworkFile&) = delete;
    NetworkFile& operator=(const NetworkFile&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

void checkNetwork(benchmark::State& state, const std::string& path)
{
    for (auto _ : state) {
        std::FILE* sink = std::tmpfile();
        welltable::TableSummary summary;
        {
            welltable::OutputBuffer output(sink);
            welltable::CsvResultWriter writer(output);
            const std::unique_ptr<welltable::RecordSource> source = welltable::openTable(path);
            summary = welltable::checkTable(*source, {&writer}, {}, {}, "99,5");
            output.finish();
        }
        std::fclose(sink);
        benchmark::DoNotOptimize(summary.rows);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_LandXmlImportAndCheck(benchmark::State& state)
{
    const NetworkFile file("flotation-bench-line.xml", landXml(static_cast<int>(state.range(0))));
    checkNetwork(state, file.path());
}
BENCHMARK(BM_LandXmlImportAndCheck)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_SwmmImportAndCheck(benchmark::State& state)
{
    const NetworkFile file("flotation-bench-model.inp", swmmModel(static_cast<int>(state.range(0))));
    checkNetwork(state, file.path());
}
BENCHMARK(BM_SwmmImportAndCheck)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
