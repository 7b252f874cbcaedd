// Opening a help page: reading the RTF document, building the text view's
// formatted document and laying it out at the help window's width. Cases:
// the four delivered documents (from data/ of the source tree, or the folder
// named by COSMOLARK_CONTENT) and generated formatted documents of 1 and 5 MB
// (a run of another format every few words, a paragraph every line), and two
// documents that are one long paragraph: 5 MB of plain words, and 800 KB whose
// words alternate bold, italic and colour.
// Targets: a delivered document under 20 ms, any document up to 5 MB under 1 s.
//
//   QT_QPA_PLATFORM=offscreen qt_help_bench
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/headless/headless_host.h"
#include "platform/qt/rich_text_view.h"
#include "platform/rtf.h"
#include "platform/seqfile.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

class HelpForm : public cosmo::Form {
  public:
    explicit HelpForm(cosmo::Desktop& desktop) : Form(desktop, "help_form") {}
    cosmo::RichTextBox* box = nullptr;

  protected:
    void build() override {
        box = &add_rich_text_box("explanation", 0);
        box->move(32, 47, 437, 251);
        box->set_right_margin(417);
    }
};

// The content folder: $COSMOLARK_CONTENT, or data/ of the source tree.
std::string content_dir() {
    if (const char* env = std::getenv("COSMOLARK_CONTENT")) return env;
    return (std::filesystem::path(__FILE__).parent_path().parent_path() / "data").string();
}

// A formatted document of about `bytes` bytes: every paragraph centred or
// not, with bold, italic, coloured and sized runs.
std::string formatted_rtf(std::size_t bytes) {
    std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Times New Roman;}}"
                      "{\\colortbl;\\red200\\green0\\blue0;\\red0\\green0\\blue160;}\r\n";
    for (int n = 0; rtf.size() < bytes; ++n) {
        rtf += n % 7 == 0 ? "\\pard\\qc " : "\\pard ";
        rtf += "{\\b Saturn " + std::to_string(n) + "} has rings of ice and {\\i rock}, ";
        rtf += "{\\cf1 seen from Earth} with a small {\\f1\\fs28 telescope}; its moon ";
        rtf += "{\\ul Titan} is larger than {\\cf2\\b Mercury}.\\par\r\n";
    }
    return rtf + "}";
}

// One paragraph of about `bytes` bytes: plain words, or words that take
// bold, italic and a colour in turn.
std::string one_paragraph_rtf(std::size_t bytes, bool alternating) {
    std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}"
                      "{\\colortbl;\\red200\\green0\\blue0;}\r\n\\pard ";
    static const char* const formats[] = {"{\\b ", "{\\i ", "{\\cf1 "};
    for (int n = 0; rtf.size() < bytes; ++n) {
        if (alternating) rtf += formats[n % 3];
        rtf += "Saturn has rings of ice " + std::to_string(n);
        rtf += alternating ? "} " : " ";
    }
    return rtf + "\\par}";
}

// Opening: the document read, the view filled, shown and painted once, which
// is what the player waits for (the view puts the rest of a long document in
// between events afterwards, and Qt lays it out bit by bit). With full_layout,
// the whole document is put in and laid out as well.
void open_page(benchmark::State& state, const std::string& rtf, bool full_layout) {
    cosmo::HeadlessHost host;
    cosmo::Desktop desktop(host);
    host.attach(desktop);
    HelpForm form(desktop);
    form.load();
    for (auto _ : state) {
        form.box->set_content(cosmo::read_rtf(rtf));
        cosmo::RichTextView view(*form.box, nullptr);
        view.resize(437, 251);
        view.sync();
        view.show();
        QApplication::processEvents();
        view.grab();
        if (full_layout) {
            // The rest of the text, as the view adds it between events.
            while (view.filling())
                QApplication::processEvents();
            benchmark::DoNotOptimize(view.document()->documentLayout()->documentSize());
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(rtf.size()));
}

void delivered(benchmark::State& state, const char* file) {
    std::optional<std::string> rtf = cosmo::read_whole_file(content_dir() + "/" + file);
    if (!rtf) {
        state.SkipWithError("document not found");
        return;
    }
    open_page(state, *rtf, false);
}

void generated(benchmark::State& state) {
    open_page(state, formatted_rtf(static_cast<std::size_t>(state.range(0)) * 1'000'000),
              state.range(1) != 0);
}

// Arguments: kilobytes, and 1 for words alternating bold, italic and colour.
void one_paragraph(benchmark::State& state) {
    open_page(
        state,
        one_paragraph_rtf(static_cast<std::size_t>(state.range(0)) * 1000, state.range(1) != 0),
        false);
}

BENCHMARK_CAPTURE(delivered, instructions, "Deccription of Cosmolark.rtf")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(delivered, scoring, "scoring for Cosmolark.rtf")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(delivered, features, "cosmolark features.rtf")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(delivered, iq_test, "The Cosmolark IQ Test.rtf")->Unit(benchmark::kMillisecond);
// Arguments: megabytes, and 1 to lay out the whole document.
BENCHMARK(generated)
    ->Args({1, 0})
    ->Args({5, 0})
    ->Args({5, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(one_paragraph)
    ->Args({5000, 0})
    ->Args({800, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
