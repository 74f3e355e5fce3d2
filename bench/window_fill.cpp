// SPDX-License-Identifier: MIT
// Window benchmark: a report of many entries analysed through the main window ("Analiza": first a
// fresh analysis, then one reusing its files), with a timer that measures the longest gap between
// two passes of the event loop (the time the window did not answer); then scrolling Br_CSV to
// many places with a synchronous repaint each, and the cost of a million calls of the host's
// ProcessMessages. Given a phrase, also a search of it through the window ("Szukaj") after the
// analyses, with its hits, its longest gap and the memory it took above the analysed state.
//
//   bench_window_fill REPORT.csv [PHRASE]   (REPORT.csv and REPORT.gml as written by gen_testdata)
//
// Prints "name: value" lines. Runs on the offscreen platform unless a display is set.
#include "common/core/MsgFlags.h"
#include "window/GML_E_Kavel.h"
#include "window/GridView.h"
#include "window/Text.h"

#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <random>
#include <string>

namespace {

// Records the longest time between two firings of a 1 ms timer, that is between two passes of
// the event loop.
class GapMeter {
public:
    // stage: what the window is doing, read when a gap ends (the last line of the information memo).
    explicit GapMeter(std::function<QString()> stage) : stage_(std::move(stage)) {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
    }
    void Start() {
        longest_ = 0;
        clock_.start();
        last_ = 0;
        timer_.start();
    }
    qint64 Stop() {
        Tick();
        timer_.stop();
        return longest_;
    }
    // The stage at the end of the longest gap.
    QString LongestStage() const { return longestStage_; }

private:
    void Tick() {
        const qint64 now = clock_.elapsed();
        if (now - last_ > longest_) {
            longest_ = now - last_;
            longestStage_ = stage_();
        }
        last_ = now;
    }
    std::function<QString()> stage_;
    QString longestStage_;
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
};

// A "Vm...:" figure of /proc/self/status in MB (10^6 bytes), -1 when unknown.
double StatusMegabytes(const std::string& name) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(name + ":", 0) == 0) {
            return std::stod(line.substr(name.size() + 1)) * 1024.0 / 1e6;
        }
    }
    return -1;
}

// Starts the process's peak resident size (VmHWM) afresh from its present size.
void ResetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The process's processor time so far, user and system, in seconds.
struct ProcessorTime {
    double user = 0;
    double system = 0;
};
ProcessorTime ProcessorTimeNow() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return {seconds(usage.ru_utime), seconds(usage.ru_stime)};
}

// Prints the processor time used since a moment as "NAME_user_s:" and "NAME_system_s:".
void PrintProcessorTime(const char* name, const ProcessorTime& since) {
    const ProcessorTime now = ProcessorTimeNow();
    std::printf("%s_user_s: %.2f\n%s_system_s: %.2f\n", name, now.user - since.user, name,
                now.system - since.system);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: bench_window_fill REPORT.csv [PHRASE]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    const QString report = QString::fromLocal8Bit(argv[1]);

    window::TF_GML_E_Kavel w;
    // The question whether to reuse the earlier files is answered by the run.
    std::uint16_t reuseAnswer = MsgResultNo;
    w.SetMessageBox([&](const QString&, std::uint16_t flags) -> std::uint16_t {
        return (flags & MsgButtonYes) != 0 ? reuseAnswer : MsgResultOk;
    });
    w.show();
    QCoreApplication::processEvents();
    w.FPlik->setText(report);
    engine::Workspace& ws = w.Workspace();

    GapMeter meter([&w] {
        const QStringList lines = w.Memo1->toPlainText().split(QLatin1Char('\n'));
        return lines.isEmpty() ? QString() : lines.last();
    });
    auto analyse = [&](const char* name, std::uint16_t answer) {
        reuseAnswer = answer;
        QElapsedTimer clock;
        meter.Start();
        const ProcessorTime cpu = ProcessorTimeNow();
        clock.start();
        w.FAnalizaClick();
        const qint64 elapsed = clock.elapsed();
        const qint64 gap = meter.Stop();
        PrintProcessorTime(name, cpu);
        std::printf("%s_ms: %lld\n%s_longest_gap_ms: %lld\n%s_longest_gap_ends_at: %s\n%s_rows: %d\n", name,
                    static_cast<long long>(elapsed), name, static_cast<long long>(gap), name,
                    meter.LongestStage().toUtf8().constData(), name, ws.Br_CSV.RowCount() - 1);
        std::fflush(stdout);
    };
    analyse("fresh_analysis", MsgResultNo);
    analyse("reused_analysis", MsgResultYes);

    if (argc == 3) {
        // The search's hits fill Br_Szukaj; its memory is counted from the analysed state.
        w.FFraza->setText(QString::fromLocal8Bit(argv[2]));
        const double before = StatusMegabytes("VmRSS");
        ResetPeakMemory();
        QElapsedTimer clock;
        meter.Start();
        const ProcessorTime cpu = ProcessorTimeNow();
        clock.start();
        w.FSzukajClick();
        const qint64 elapsed = clock.elapsed();
        const qint64 gap = meter.Stop();
        PrintProcessorTime("search", cpu);
        const double peak = StatusMegabytes("VmHWM");
        std::printf(
            "search_ms: %lld\nsearch_hits: %d\nsearch_longest_gap_ms: %lld\n"
            "analysed_memory_mb: %.1f\nsearch_peak_memory_mb: %.1f\nsearch_memory_above_analysed_mb: %.1f\n",
            static_cast<long long>(elapsed), ws.Br_Szukaj.RowCount() - 2, static_cast<long long>(gap), before,
            peak, peak - before);
        std::fflush(stdout);
    }

    // The window's own share of a fill: the models told of a million new rows, then a repaint.
    {
        QElapsedTimer clock;
        clock.start();
        ws.Br_CSV.BeginUpdate();
        ws.Br_CSV.EndUpdate();
        w.Br_CSV->viewport()->repaint();
        std::printf("grid_reset_and_paint_ms: %lld\n", static_cast<long long>(clock.elapsed()));
    }

    // Scrolling: jump to places spread over the grid, each painted at once.
    QScrollBar* bar = w.Br_CSV->verticalScrollBar();
    std::mt19937 random(7);
    std::uniform_int_distribution<int> place(0, std::max(bar->maximum(), 0));
    qint64 longestStep = 0;
    QElapsedTimer total;
    total.start();
    constexpr int steps = 300;
    for (int i = 0; i < steps; ++i) {
        QElapsedTimer step;
        step.start();
        bar->setValue(i % 3 == 2 ? bar->value() + 1 : place(random));
        w.Br_CSV->viewport()->repaint();
        longestStep = std::max(longestStep, step.nsecsElapsed());
    }
    std::printf("scroll_steps: %d\nscroll_mean_ms: %.3f\nscroll_longest_ms: %.3f\n", steps,
                static_cast<double>(total.nsecsElapsed()) / 1e6 / steps,
                static_cast<double>(longestStep) / 1e6);

    // A million calls of ProcessMessages inside an operation.
    QElapsedTimer calls;
    w.RunEngineOperation([&] {
        calls.start();
        for (int i = 0; i < 1000000; ++i) {
            w.Host().ProcessMessages();
        }
    });
    std::printf("process_messages_1e6_ms: %lld\n", static_cast<long long>(calls.elapsed()));
    return 0;
}
