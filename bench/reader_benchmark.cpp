// bench/reader_benchmark.cpp: the reader's inner loops, timed over files in
// memory: passing over blanks, and reading the integers of a test's input.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/memory_host.h"
#include "checklib/blank_run.h"
#include "checklib/run.h"
#if CHECKER_BLANK_RUN_X86
#include "checklib/blank_run_x86.h"
#include "tests/support/file_reader_probe.h"
#endif

namespace {

// A fixed mix, so that every run times the same bytes.
std::string MixedBlanks(std::size_t size) {
  constexpr char blanks[] = {' ', '\t', '\r', '\n'};
  std::string bytes(size, ' ');
  std::uint64_t state = 0x9E3779B97F4A7C15ull;
  for (char& c : bytes) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    c = blanks[state % 4];
  }
  return bytes;
}

// Pairs of vertex numbers 1..100, eight pairs a line.
std::string EdgePairs(std::size_t pairs) {
  std::string text = "100\n";
  std::uint64_t state = 12345;
  for (std::size_t i = 0; i < pairs; ++i) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    text += std::to_string(1 + (state >> 33) % 100) + ' ' + std::to_string(1 + (state >> 45) % 100);
    text += (i % 8 == 7) ? '\n' : ' ';
  }
  return text;
}

template <std::size_t (*run)(const char*, std::size_t)>
void BlankRunOverABuffer(benchmark::State& state) {
  const std::string bytes = MixedBlanks(FileReader::bufferSize);
  for (auto _ : state) {
    benchmark::DoNotOptimize(run(bytes.data(), bytes.size()));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BlankRunOverABuffer<BlankRun>)->Name("BlankRun/chosen");
BENCHMARK(BlankRunOverABuffer<BlankRunWords>)->Name("BlankRun/words");

// AtEndAfterBlanks over a contestant's output that is all blanks: the buffer's
// refills (a copy each) and the bulk skip.
void AtEndAfterBlanksOverBlanks(benchmark::State& state) {
  const std::size_t size = 16 << 20;
  PutMemoryFile("blanks", MixedBlanks(size));
  for (auto _ : state) {
    outputReader.Open(ShortString("blanks"), roleOutput);
    benchmark::DoNotOptimize(outputReader.AtEndAfterBlanks());
    outputReader.Close();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}
BENCHMARK(AtEndAfterBlanksOverBlanks);

// What loading a graph asks of the reader: AtEndAfterBlanks, then two ReadInt16.
void ReadInt16OverEdges(benchmark::State& state) {
  const std::string text = EdgePairs(1 << 20);
  PutMemoryFile("edges", text);
  for (auto _ : state) {
    inputReader.Open(ShortString("edges"), roleInput);
    std::int32_t sum = inputReader.ReadInt16();
    while (!inputReader.AtEndAfterBlanks()) {
      sum += inputReader.ReadInt16();
      sum += inputReader.ReadInt16();
    }
    benchmark::DoNotOptimize(sum);
    inputReader.Close();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(ReadInt16OverEdges);

// Integers the quick way does not take: signs, "$" and hexadecimal, long
// decimals.
void ReadInt32OfEveryForm(benchmark::State& state) {
  std::string text;
  for (int i = 0; i < 100000; ++i) text += "-12345 $7FFF +0042 1234567890\n";
  PutMemoryFile("forms", text);
  for (auto _ : state) {
    inputReader.Open(ShortString("forms"), roleInput);
    std::int64_t sum = 0;
    while (!inputReader.AtEndAfterBlanks()) sum += Probe(inputReader).ReadInt32();
    benchmark::DoNotOptimize(sum);
    inputReader.Close();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(ReadInt32OfEveryForm);

}  // namespace

int main(int argc, char** argv) {
#if CHECKER_BLANK_RUN_X86
  benchmark::RegisterBenchmark("BlankRun/sse2", BlankRunOverABuffer<BlankRunSse2>);
  if (HasAvx2()) benchmark::RegisterBenchmark("BlankRun/avx2", BlankRunOverABuffer<BlankRunAvx2>);
#endif
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
