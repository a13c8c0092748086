// Key strokes per second through the calculator engine, on a long random key sequence.
#include "engine/calc_engine.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

// Keeps only the last text written, so the engine runs with no window; button flashes do nothing.
class TNullDisplay : public TDisplayPort {
  public:
    std::string ReadDisplay() override { return Text; }
    void WriteDisplay(const std::string& text) override { Text = text; }
    void FlashButton(int) override {}
    std::string Text = "0";
};

std::string RandomKeys(std::size_t count)
{
    // The digits appear twice, so each digit is drawn twice as often as each other key.
    const std::string keys = "0123456789.0123456789+-*/=%< C";
    std::mt19937 random(42);
    std::uniform_int_distribution<std::size_t> pick(0, keys.size() - 1);
    std::string sequence(count, ' ');
    for (auto& key : sequence)
        key = keys[pick(random)];
    return sequence;
}

void KeyStrokes(benchmark::State& state)
{
    // 65536 keys are made once, outside the timed loop.
    const std::string keys = RandomKeys(1 << 16);
    TNullDisplay display;
    // The engine is not reset between iterations, so each pass continues from the state the
    // previous one left.
    TCalcEngine engine(display);
    for (auto _ : state) {
        for (char key : keys)
            engine.CalcKey(key);
        benchmark::DoNotOptimize(display.Text);
    }
    // Counting each key as an item makes the reported rate key strokes per second.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * keys.size()));
}
BENCHMARK(KeyStrokes)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
