// Whole program file generation in memory, for databases of 1, 12 and 50
// fields. No file, no terminal: only the section writers and the formatting.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>

#include "records/database_names.h"
#include "records/field_table.h"
#include "generator/generator_context.h"
#include "generator/program.h"
#include "generator/program_writer.h"

namespace {

struct Shape {
  char type;
  int length;
  int decimals;
};

// A mix of every dBASE III type, numerics with and without decimals, so that
// each per-type branch of the section writers is taken. Field 1 is character
// so that it can be the index key.
constexpr Shape kShapes[] = {
    {'C', 20, 0}, {'N', 10, 2}, {'D', 8, 0}, {'L', 1, 0},
    {'C', 30, 0}, {'N', 6, 0},  {'M', 10, 0}, {'N', 12, 4},
};

talvenor::FieldTable make_fields(int n) {
  talvenor::FieldTable table;
  for (int i = 0; i < n && i < talvenor::FieldTable::kMaxFields; ++i) {
    const Shape& s = kShapes[static_cast<std::size_t>(i) % (sizeof kShapes / sizeof kShapes[0])];
    talvenor::FieldDescriptor& f = table.fields[table.count++];
    // At most 50 fields: the modulo only tells the compiler the name fits.
    std::snprintf(f.name, sizeof f.name, "FIELD%02u", static_cast<unsigned>(i + 1) % 100u);
    f.type = s.type;
    f.length = static_cast<std::uint8_t>(s.length);
    f.decimals = static_cast<std::uint8_t>(s.decimals);
  }
  return table;
}

void BM_WriteProgram(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const talvenor::FieldTable fields = make_fields(n);
  const talvenor::DatabaseNames names = talvenor::derive_names("BIG");
  std::int64_t bytes = 0;
  for (auto _ : state) {
    // A fresh sink each time: the string growth is part of the real run.
    talvenor::StringSink sink;
    talvenor::ProgramWriter out(sink);
    const talvenor::ProgramView view = talvenor::make_program_view(names, "BIG.DBF", {}, fields, 1);
    const talvenor::GeneratorContext ctx(view, out);
    talvenor::write_program(ctx);
    benchmark::DoNotOptimize(sink.text().data());
    bytes += static_cast<std::int64_t>(sink.text().size());
  }
  state.SetBytesProcessed(bytes);
  state.counters["program_bytes"] =
      static_cast<double>(bytes) / static_cast<double>(state.iterations());
}

BENCHMARK(BM_WriteProgram)->Arg(1)->Arg(12)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
