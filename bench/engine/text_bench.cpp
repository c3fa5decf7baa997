#include <benchmark/benchmark.h>

#include "bench/support/allocations.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/ui_root.h"
#include "engine/io/asset_bundle.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_loop.h"

namespace wm {
namespace {

constexpr int kChannelLines = 1000;
constexpr int kChannelWidth = 900;
constexpr double kFrameSeconds = 1.0 / 60;

// Words of players' lines, as a busy world channel carries them: each line is a name and words drawn from a
// pool.
const std::vector<std::string> kLatinWords = {
    "anyone", "up",     "for",   "the",    "arena", "tonight?", "I",      "need",    "two",    "more",
    "wins",   "Zwölf",  "über",  "den",    "Deich", "Où",       "est",    "le",      "marais", "plume",
    "bleue",  "Tôi",    "thích", "phiêu",  "lưu",   "cùng",     "thú",    "cưng",    "rừng",   "trade",
    "seeds",  "pearls", "ferry", "darter", "grade", "Pijamalı", "şoföre", "güvendi", "hutan",  "berpetualang",
};
const std::vector<std::string> kOtherWords = {
    "ฉันชอบผจญภัย",
    "กับสัตว์เลี้ยง",
    "ในป่าใหญ่",
    "ใครไปด้วยกันบ้าง",
    "我喜欢和我的宠物",
    "一起在森林里冒险。",
    "今晚竞技场见！",
    "숲에서",
    "애완동물과",
    "모험하는",
    "森の中で",
    "冒険しよう",
    "👨‍👩‍👧‍👦",
    "🇫🇷",
    "👋🏽",
    "1️⃣",
    "我喜歡",
    "寵物",
};
const std::vector<std::string> kNames = {"Mira", "Tobias", "ปลาทอง", "小林",
                                         "하늘", "Anouk",  "Linh",   "さくら"};

// The same lines each run, from a fixed seed; `other` is the share of words from the scripts beyond Latin.
std::vector<std::string> ChannelLines(int otherInTen) {
    std::uint32_t seed = 12345;
    const auto next = [&](std::size_t count) {
        seed = seed * 1664525 + 1013904223;
        return (seed >> 8) % count;
    };
    std::vector<std::string> lines;
    for (int line = 0; line < 2 * kChannelLines; ++line) {
        std::string text = "[ffd040]" + kNames[next(kNames.size())] + "[-]:";
        const std::size_t words = 6 + next(6);
        for (std::size_t word = 0; word < words; ++word) {
            const bool other = static_cast<int>(next(10)) < otherInTen;
            text +=
                " " + (other ? kOtherWords[next(kOtherWords.size())] : kLatinWords[next(kLatinWords.size())]);
        }
        lines.push_back(text);
    }
    return lines;
}

const std::vector<std::string> kLatinLines = ChannelLines(0);
const std::vector<std::string> kMixedLines = ChannelLines(5);

Handle<Node> BuildChannel() {
    Assets::SetResolver(Assets::FolderResolver(WM_CONTENT_DIR "/bundles"));
    const Handle<Node> root = UIRoot::Create("Root")->GetNode();
    for (int line = 0; line < kChannelLines; ++line) {
        const Handle<Label> label = Node::Create("Line", root)->Add<Label>();
        label->SetOverflow(Overflow::ResizeHeight);
        label->SetWidth(kChannelWidth);
        label->SetFontSize(28);
    }
    return root;
}

// Each round gives every line another of two thousand texts, so that all of them are shaped and broken
// afresh.
void ChatChannelLayout(benchmark::State& state, const std::vector<std::string>& texts) {
    const Handle<Node> root = BuildChannel();
    const List<Handle<Label>> lines = root->GetAllInChildren<Label>();
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int line = 0; line < lines.Count(); ++line) {
            lines[line]->SetText(
                texts[static_cast<std::size_t>(line + round * kChannelLines) % texts.size()]);
            benchmark::DoNotOptimize(lines[line]->PrintedSize());
        }
    }
    root->DestroyNow();
}
BENCHMARK_CAPTURE(ChatChannelLayout, Latin, kLatinLines)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ChatChannelLayout, Mixed, kMixedLines)->Unit(benchmark::kMillisecond);

constexpr int kLabelsAWindow = 100;

struct LabelKind {
    Overflow overflow;
    float width;
    // "{0}" takes the label's number, so that neighbours differ as a list's rows do.
    const char* text;
};

// The labels of the windows' rows and titles, one kind at a time.
const LabelKind kLabelKinds[] = {
    {Overflow::Shrink, 0, "Letter from the ferry keeper {0}"},
    {Overflow::Shrink, 0, "森林里的冒险第{0}章"},
    {Overflow::Shrink, 0, "[ffd040]Mira[-] sends [b]{0}[/b] [2060c0]pearls[-]"},
    {Overflow::ResizeHeight, 300,
     "The keeper asks you to bring {0} seeds to the meadow before the ferry leaves"},
    {Overflow::Shrink, 0, "{0},250 / 99,999"},
};

// A window's first open lays out the labels of its rows for the first time and builds their quads; the
// words are the face's already, as they are in play after the first window.
void LabelLayout(benchmark::State& state) {
    const LabelKind& kind = kLabelKinds[static_cast<std::size_t>(state.range(0))];
    Assets::SetResolver(Assets::FolderResolver(WM_CONTENT_DIR "/bundles"));
    const Handle<Node> root = UIRoot::Create("Root")->GetNode();
    std::vector<std::string> texts;
    for (int index = 0; index < kLabelsAWindow; ++index) {
        texts.push_back(Format(kind.text, index % 10));
    }
    const auto build = [&] {
        const Handle<Node> rows = Node::Create("Rows", root);
        for (int index = 0; index < kLabelsAWindow; ++index) {
            const Handle<Label> label = Node::Create("Row", rows)->Add<Label>();
            label->GetNode()->SetLocalPosition({0, static_cast<float>(500 - 10 * index), 0});
            label->SetOverflow(kind.overflow);
            if (kind.width > 0) {
                label->SetWidth(kind.width);
            }
        }
        return rows;
    };
    build()->DestroyNow();
    SceneLoop::RunFrame(kFrameSeconds);
    Renderer::Capture();
    std::int64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const Handle<Node> rows = build();
        const List<Handle<Label>> labels = rows->GetAllInChildren<Label>();
        SceneLoop::RunFrame(kFrameSeconds);
        state.ResumeTiming();
        const std::int64_t before = bench::AllocationCount();
        for (int index = 0; index < labels.Count(); ++index) {
            labels[index]->SetText(texts[static_cast<std::size_t>(index)]);
        }
        SceneLoop::RunFrame(kFrameSeconds);
        Renderer::DrawFrame();
        allocations += bench::AllocationCount() - before;
        state.PauseTiming();
        rows->DestroyNow();
        SceneLoop::RunFrame(kFrameSeconds);
        state.ResumeTiming();
    }
    state.counters["allocations a label"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations() * kLabelsAWindow);
    root->DestroyNow();
}
BENCHMARK(LabelLayout)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

std::string Repeated(std::string_view piece, int times) {
    std::string text;
    for (int time = 0; time < times; ++time) {
        text += piece;
    }
    return text;
}

// Texts from outside that could cost a frame too much: a long line, a letter under ten thousand marks, and
// bytes that are no text.
const std::vector<std::string> kHostileTexts = {
    Repeated("w", 64 * 1024),
    "a" + Repeated("\u0301", 10'000),
    Repeated("\xFF\xED\xA0\x80\xE0\x80", 2000),
    Repeated("\uE000\U000E0001\U0001F468\u200D", 2000),
};

// One frame that lays out and draws a label of each in turn.
void HostileText(benchmark::State& state) {
    const std::string& text = kHostileTexts[static_cast<std::size_t>(state.range(0))];
    Assets::SetResolver(Assets::FolderResolver(WM_CONTENT_DIR "/bundles"));
    const Handle<Node> root = UIRoot::Create("Root")->GetNode();
    const Handle<Label> label = Node::Create("Line", root)->Add<Label>();
    label->SetOverflow(Overflow::Clamp);
    label->SetSize({1600, 800});
    SceneLoop::RunFrame(kFrameSeconds);
    Renderer::Capture();
    int round = 0;
    for (auto _ : state) {
        label->SetText(++round % 2 == 0 ? text : text + "!");
        SceneLoop::RunFrame(kFrameSeconds);
        Renderer::DrawFrame();
    }
    root->DestroyNow();
}
BENCHMARK(HostileText)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wm
