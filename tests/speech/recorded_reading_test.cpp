// Reading aloud heard from a real sound server: the Qt host plays into the
// null sink of run_with_sound_server.sh, whose monitor is recorded with parec
// and measured here and with sox. Each reading is compared with what the
// engine makes of the same text, so "heard to its end" is exact. The game's
// texts in Spanish are read by espeak-ng's Spanish voice; a language no
// engine speaks leaves the speaker button disabled with its reason.
#include "content/catalogue.h"
#include "content/essay.h"
#include "platform/desktop.h"
#include "platform/form.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/speech/espeak_voice.h"
#include "platform/qt/speech/flite_voice.h"
#include "platform/qt/speech_output.h"
#include "platform/speaker_button.h"
#include "platform/speech_pieces.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace cosmo::test {
namespace {

constexpr int rate = 16000;
// The monitor of a null sink gives exact zeros while nothing plays.
constexpr int loud = 64;

class ReaderForm : public Form {
  public:
    explicit ReaderForm(Desktop& d) : Form(d, "reader_form") {}
    SpeakerButton speaker;

  protected:
    void build() override { speaker.build(*this, "speaker_command", 10, 10); }
    void on_load() override { speaker.show(true); }
};

// What parec has written so far, as 16-bit samples.
class Recording {
  public:
    explicit Recording(const QString& file) : file_ {file} {
        recorder_.setStandardOutputFile(file);
        recorder_.start(QStringLiteral("parec"),
                        {QStringLiteral("--device=cosmolark_null.monitor"),
                         QStringLiteral("--rate=16000"), QStringLiteral("--channels=1"),
                         QStringLiteral("--format=s16le"), QStringLiteral("--raw"),
                         QStringLiteral("--latency-msec=10")});
    }
    ~Recording() {
        recorder_.terminate();
        recorder_.waitForFinished(3000);
    }
    bool started() { return recorder_.waitForStarted(5000); }
    // The position in the recording now, in samples.
    qint64 position() const { return QFileInfo(file_).size() / 2; }
    std::vector<std::int16_t> samples() const {
        QFile in(file_);
        std::vector<std::int16_t> out;
        if (!in.open(QIODevice::ReadOnly)) return out;
        const QByteArray bytes = in.readAll();
        out.resize(static_cast<std::size_t>(bytes.size() / 2));
        std::memcpy(out.data(), bytes.constData(), out.size() * 2);
        return out;
    }

  private:
    QString file_;
    QProcess recorder_;
};

struct Span {
    qint64 first = -1; // first loud sample, -1 when all was silent
    qint64 last = -1;  // last loud sample
    double seconds() const { return first < 0 ? 0.0 : double(last - first + 1) / rate; }
};

Span loud_span(const std::vector<std::int16_t>& samples, qint64 from, qint64 to) {
    Span span;
    to = std::min<qint64>(to, static_cast<qint64>(samples.size()));
    for (qint64 i = std::max<qint64>(from, 0); i < to; ++i) {
        if (std::abs(samples[static_cast<std::size_t>(i)]) < loud) continue;
        if (span.first < 0) span.first = i;
        span.last = i;
    }
    return span;
}

// How long the engine's sound of a text is from its first to its last loud
// sample, with the pieces played back to back: flite's for English, the
// language's espeak-ng voice for another, given the pieces as the game gives
// them (UTF-8). The recording is at 16 kHz whatever the engine's rate.
double engine_span_seconds(const std::string& text, const std::string& language) {
    FliteVoice flite;
    EspeakVoice espeak {language};
    const bool english = language == "en";
    std::vector<std::int16_t> all;
    int engine_rate = rate;
    for (const std::string& piece : speech_pieces(text)) {
        const Pcm pcm =
            english ? flite.synthesize(piece) : espeak.synthesize(to_qstring(piece).toStdString());
        if (pcm.rate > 0) engine_rate = pcm.rate;
        all.insert(all.end(), pcm.samples.begin(), pcm.samples.end());
    }
    return loud_span(all, 0, static_cast<qint64>(all.size())).seconds() * rate / engine_rate;
}

// sox's measure of a stretch of the recording: its length and loudness.
std::string sox_stat(const QString& raw, qint64 from, qint64 to) {
    QProcess sox;
    sox.start(QStringLiteral("sox"),
              {QStringLiteral("-t"), QStringLiteral("raw"), QStringLiteral("-r"),
               QString::number(rate), QStringLiteral("-e"), QStringLiteral("signed"),
               QStringLiteral("-b"), QStringLiteral("16"), QStringLiteral("-c"),
               QStringLiteral("1"), raw, QStringLiteral("-n"), QStringLiteral("trim"),
               QStringLiteral("%1s").arg(from), QStringLiteral("%1s").arg(to - from),
               QStringLiteral("stat")});
    sox.waitForFinished(30000);
    std::string out = sox.readAllStandardError().toStdString();
    std::string kept;
    // Length, RMS and maximum amplitude are what a listener would check.
    for (const char* key : {"Length (seconds):", "RMS     amplitude:", "Maximum amplitude:"}) {
        const auto at = out.find(key);
        if (at != std::string::npos) kept += out.substr(at, out.find('\n', at) - at) + "; ";
    }
    return kept;
}

void wait_ms(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

class RecordedReading : public ::testing::Test {
  protected:
    // The game's language, which the host is told before the first reading.
    virtual std::string language() const { return "en"; }

    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        raw_ = folder_.filePath(QStringLiteral("monitor.raw"));
        recording_ = std::make_unique<Recording>(raw_);
        ASSERT_TRUE(recording_->started()) << "parec did not start";
        QElapsedTimer clock;
        clock.start();
        while (recording_->position() == 0 && clock.elapsed() < 5000)
            wait_ms(20);
        ASSERT_GT(recording_->position(), 0) << "nothing is recorded from the monitor";
        host_.set_speech_language(language());
        host_.attach(desktop_);
        host_.dispatch([this] { form_.show(); });
    }
    void TearDown() override { host_.end_program(); }

    void set_text(const std::string& text) {
        host_.dispatch([this, text] { form_.speaker.set_text(text); });
    }
    void press() {
        host_.dispatch([this] { form_.speaker.button()->click(); });
    }
    std::string caption() { return form_.speaker.button()->caption(); }
    // Waits until the reading has ended, at most timeout_s.
    bool wait_for_end(int timeout_s) {
        QElapsedTimer clock;
        clock.start();
        while (form_.speaker.speaking() && clock.elapsed() < timeout_s * 1000)
            wait_ms(20);
        return !form_.speaker.speaking();
    }
    // Reads a text to its end and checks all of it was heard.
    void read_to_end(const std::string& what, const std::string& text, int timeout_s) {
        set_text(text);
        const qint64 pressed = recording_->position();
        press();
        ASSERT_EQ(caption(), SpeakerButton::stop_caption);
        ASSERT_TRUE(wait_for_end(timeout_s)) << what << " did not end";
        EXPECT_EQ(caption(), SpeakerButton::read_caption);
        wait_ms(300);
        const qint64 after = recording_->position();
        const Span heard = loud_span(recording_->samples(), pressed, after);
        const double expected = engine_span_seconds(form_.speaker.text(), language());
        ASSERT_GE(heard.first, 0) << what << ": nothing was heard";
        std::printf("%s: first sound %.3f s after the press, heard %.2f s of %.2f s; sox: %s\n",
                    what.c_str(), double(heard.first - pressed) / rate, heard.seconds(), expected,
                    sox_stat(raw_, heard.first, heard.last + 1).c_str());
        std::fflush(stdout);
        // Nothing is cut off at the top of the sample range (a crackle).
        const std::vector<std::int16_t> samples = recording_->samples();
        const auto clipped =
            std::count_if(samples.begin() + heard.first, samples.begin() + heard.last + 1,
                          [](std::int16_t s) { return std::abs(s) >= 32700; });
        EXPECT_EQ(clipped, 0) << what << ": samples at full scale";
        // Every piece is heard whole; the pauses between pieces may add a little.
        EXPECT_GE(heard.seconds(), expected - 0.05) << what << " lost its end";
        EXPECT_LE(heard.seconds(), expected * 1.05 + 1.0) << what;
    }

    QTemporaryDir folder_;
    QString raw_;
    std::unique_ptr<Recording> recording_;
    QtHost host_;
    Desktop desktop_ {host_};
    ReaderForm form_ {desktop_};
};

std::string content_path(const char* file) {
    return std::string(COSMOLARK_CONTENT_DIR) + "/" + file;
}

class SpanishReading : public RecordedReading {
  protected:
    std::string language() const override { return "es"; }
};

class ReadingInAnUnspokenLanguage : public RecordedReading {
  protected:
    // Klingon: no engine of the machine has a voice for it.
    std::string language() const override { return "tlh"; }
};

TEST_F(RecordedReading, AClueAndALongEssayAreHeardToTheirEnd) {
    Catalogue catalogue;
    load_category_tables(catalogue);
    ASSERT_TRUE(load_catalogue(catalogue, content_path("solar4z_numb.txt")));
    read_to_end("clue 1 of subject 1", catalogue.item_texts[1][1], 30);
    const Essay essay = read_essay_file(content_path("a1.txt"));
    ASSERT_TRUE(essay.found);
    read_to_end("essay 1", joined_text(essay), 240);
}

TEST_F(RecordedReading, StopSilencesWithinATenthOfASecond) {
    const Essay essay = read_essay_file(content_path("a2.txt"));
    set_text(joined_text(essay));
    struct Case {
        const char* what;
        int stop_after_ms;
    };
    // At once, while the first piece is being prepared; and in the middle of speech.
    for (const Case c : {Case {"while preparing", 30}, Case {"while speaking", 2500}}) {
        const qint64 pressed = recording_->position();
        press();
        wait_ms(c.stop_after_ms);
        const qint64 stopped = recording_->position();
        if (c.stop_after_ms > 1000) {
            EXPECT_GE(loud_span(recording_->samples(), pressed, stopped).first, 0)
                << "speech was heard before Stop";
        }
        press();
        EXPECT_EQ(caption(), SpeakerButton::read_caption) << c.what;
        wait_ms(1500);
        const Span after = loud_span(recording_->samples(), stopped, recording_->position());
        const double latency = after.first < 0 ? 0.0 : double(after.last - stopped) / rate;
        std::printf("stop %s: sound ended %.3f s after the press\n", c.what, latency);
        std::fflush(stdout);
        EXPECT_LE(latency, 0.1) << c.what;
    }
}

TEST_F(RecordedReading, ReadStopReadQuicklyKeepsTheCaptionRight) {
    const Essay essay = read_essay_file(content_path("a3.txt"));
    set_text(joined_text(essay));
    press();
    wait_ms(200);
    press();
    wait_ms(200);
    press();
    // The stopped reading's end comes late and must not turn the caption back.
    wait_ms(3000);
    EXPECT_EQ(caption(), SpeakerButton::stop_caption);
    EXPECT_TRUE(form_.speaker.speaking());
    const qint64 now = recording_->position();
    wait_ms(500);
    EXPECT_GE(loud_span(recording_->samples(), now, recording_->position()).first, 0)
        << "the second reading is playing";
    press();
    EXPECT_EQ(caption(), SpeakerButton::read_caption);
}

TEST_F(SpanishReading, AClueAndAParagraphWithAccentsAreHeardToTheirEnd) {
    Catalogue catalogue;
    load_category_tables(catalogue);
    ASSERT_TRUE(load_catalogue(catalogue, content_path("es/solar4z_numb.txt")));
    read_to_end("Spanish clue 1 of subject 1", catalogue.item_texts[1][1], 30);
    const Essay essay = read_essay_file(content_path("es/a1.txt"));
    ASSERT_TRUE(essay.found);
    ASSERT_GE(essay.paragraph_count, 1);
    read_to_end("Spanish essay 1, paragraph 1", essay.paragraphs[1], 120);
}

TEST_F(ReadingInAnUnspokenLanguage, TheButtonSaysThereIsNoVoiceAndTheGameGoesOn) {
    set_text("Mars is the fourth planet from the Sun.");
    const qint64 pressed = recording_->position();
    press();
    ASSERT_TRUE(wait_for_end(10)) << "a reading without a voice ends by itself";
    wait_ms(300);
    EXPECT_LT(loud_span(recording_->samples(), pressed, recording_->position()).first, 0)
        << "nothing is heard";
    const auto& button = *form_.speaker.button();
    EXPECT_FALSE(button.enabled());
    EXPECT_EQ(button.caption(), SpeakerButton::unavailable_caption);
    EXPECT_EQ(button.tool_tip(), speech_no_voice_reason);
    const SpeechStatus status = desktop_.speech_status();
    EXPECT_FALSE(status.available);
    EXPECT_EQ(status.reason, speech_no_voice_reason);
}

} // namespace
} // namespace cosmo::test

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
