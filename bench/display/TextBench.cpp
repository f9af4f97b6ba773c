// Outline text beyond the steady frame: labels whose text changes every frame (counters, timers),
// and a window edge dragged across sizes, which lays every label out again at new pixel sizes.
// The second reports what stays held afterwards: heap in use, open fonts, glyph pages.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Engine.h"
#include "platform/display/Fonts.h"
#include "platform/display/TextField.h"
#include "platform/runtime/Files.h"

namespace {
using namespace display;

void registerFonts() {
    for (const char* face : {"Bold", "Regular"})
        if (auto bytes = runtime::files::read(std::string("/usr/share/fonts/truetype/open-sans/OpenSans-") +
                                              face + ".ttf"))
            Fonts::registerOutlineFont(std::string("Bench") + face,
                                       std::make_shared<std::vector<std::uint8_t>>(*bytes));
}

struct Screen {
    runtime::NativeStage native{1920, 1080};
    Engine engine{native, {0, 0, 800, 450}, nullptr, std::make_unique<NullBackend>(1920, 1080)};
    Screen() {
        engine.createContextNow();
        engine.setViewPort({0, 0, 1920, 1080});
        engine.start();
    }
};

void BM_TextChangesEveryFrame(benchmark::State& state) {
    registerFonts();
    Screen screen;
    std::vector<std::shared_ptr<TextField>> labels;
    for (int i = 0; i < 50; ++i) {
        auto t = std::make_shared<TextField>(120, 30, "", "BenchBold", 18, 0xFFFFFF);
        t->setPosition((i % 6) * 130, (i / 6) * 40);
        screen.engine.stage().addChild(t);
        labels.push_back(t);
    }
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (std::size_t i = 0; i < labels.size(); ++i)
            labels[i]->setText(std::to_string(frame * 7 + static_cast<int>(i)));
        screen.engine.advanceFrame(1.0 / 60);
    }
    state.counters["draw_calls"] = screen.engine.lastFrameDrawCalls();
    Fonts::clear();
}
BENCHMARK(BM_TextChangesEveryFrame)->Unit(benchmark::kMillisecond);

// Home-screen labels, twelve of each: balances and prices shrunk to fit, card titles shrunk to
// fit, descriptions.
struct LabelStyle {
    double width, height;
    const char* font;
    double size;
    bool autoScale;
};
constexpr LabelStyle kStyles[] = {
    {90, 50, "BenchBold", 55, true}, {220, 42, "BenchBold", 35, true}, {220, 60, "BenchRegular", 15, false}};

std::vector<std::unique_ptr<TextField>> homeLabels() {
    std::vector<std::unique_ptr<TextField>> labels;
    for (int i = 0; i < 36; ++i) {
        const LabelStyle& s = kStyles[i % 3];
        const std::string text = i % 3 == 0   ? std::to_string(1250 * (i + 1) * (i + 1))
                                 : i % 3 == 1 ? "Machine Gun " + std::to_string(i)
                                              : "Create an obstacle for the ennemies";
        labels.push_back(std::make_unique<TextField>(s.width, s.height, text, s.font, s.size));
        labels.back()->setAutoScale(s.autoScale);
    }
    return labels;
}

// One iteration: the window one step wider (800 to 2800 pixels and round again), every label laid
// out at its new pixel size.
void BM_WindowResizeDrag(benchmark::State& state) {
    registerFonts();
    runtime::NativeStage native{800, 450};
    Engine engine{native, {0, 0, 800, 450}, nullptr, std::make_unique<NullBackend>(800, 450)};
    auto labels = homeLabels();
    int step = 0;
    for (auto _ : state) {
        const double width = 800 + 50 * (step++ % 41);
        engine.setViewPort({0, 0, width, width * 450 / 800});
        for (auto& label : labels) benchmark::DoNotOptimize(label->textBounds());
    }
    const struct mallinfo2 heap = mallinfo2();  // large blocks (glyph pages, text boxes) are mapped apart
    state.counters["heap_MiB"] = static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
    const Fonts::Usage u = Fonts::usage();
    state.counters["open_fonts"] = u.openFonts;
    state.counters["glyph_pages"] = u.atlasPages;
    labels.clear();
    Fonts::clear();
}
BENCHMARK(BM_WindowResizeDrag)->Iterations(41)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowResizeDrag)->Iterations(410)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowResizeDrag)->Iterations(2050)->Unit(benchmark::kMillisecond);
}  // namespace
