// SPDX-License-Identifier: MIT
#include "window/QtHost.h"

#include "common/core/PrMisc.h"
#include "window/AlignPanel.h"
#include "window/GML_E_Kavel.h"
#include "window/GridView.h"
#include "window/Pager.h"
#include "window/Text.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace window {

QtHost::QtHost(TF_GML_E_Kavel& window) : window_(window) {}

std::string QtHost::ReportPathText() {
    return ToCp1250(window_.FPlik->text());
}

std::string QtHost::PhraseText() {
    return ToCp1250(window_.FFraza->text());
}

// A negative maximum counts as 0, and the stored position is pulled down to fit. The bar is
// repainted at once, without waiting for ProgressInterval. For example, max -5 gives progressMax_
// 0, position 0 and a bar range of 0 to 1, which shows empty.
void QtHost::SetProgressMax(std::int32_t max) {
    // A toolkit bar whose maximum equals its minimum shows a busy animation; an empty maximum
    // shows an empty bar instead.
    progressMax_ = std::max(max, 0);
    progressPosition_ = std::min(progressPosition_, progressMax_);
    window_.AdvProgress1->setMaximum(std::max(progressMax_, 1));
    ShowProgress();
}

// Only stores the position, clamped to 0..progressMax_ (150 with a maximum of 100 becomes 100).
// The bar shows it later, through ShowProgress from ProcessMessages, SetProgressMax or
// EndOperation.
void QtHost::SetProgressPosition(std::int32_t position) {
    progressPosition_ = std::clamp(position, 0, progressMax_);
}

void QtHost::ShowProgress() {
    window_.AdvProgress1->setValue(progressPosition_);
}

void QtHost::ProcessMessages() {
    if (ticker_.joinable()) {
        // Reading and clearing the flag in one step means each tick lets through at most one round
        // of processing.
        if (!messagesDue_.exchange(false, std::memory_order_relaxed)) {
            return;
        }
    } else {
        // An invalid timer, as EndOperation leaves it, lets the first call through at once and
        // starts the interval from there.
        if (sinceMessages_.isValid() && sinceMessages_.elapsed() < MessageInterval) {
            return;
        }
        sinceMessages_.start();
    }
    // The bar paints itself at once, and a wide bar costs about a millisecond: a few times a
    // second are enough for the eye.
    if (!sinceProgress_.isValid() || sinceProgress_.elapsed() >= ProgressInterval) {
        ShowProgress();
        sinceProgress_.start();
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Setting the flag makes the first ProcessMessages of the operation run at once. Invalidating
// sinceProgress_ makes that same call repaint the bar. A second BeginOperation while the ticker
// runs starts no second thread.
void QtHost::BeginOperation() {
    messagesDue_.store(true, std::memory_order_relaxed);
    sinceProgress_.invalidate();
    if (ticker_.joinable()) {
        return;
    }
    // The local mutex and condition variable only make an interruptible sleep. wait_for returns
    // true once stop is requested, which ends the loop; each 20 ms timeout sets the flag.
    ticker_ = std::jthread([this](const std::stop_token& stop) {
        std::mutex mutex;
        std::condition_variable_any wake;
        std::unique_lock lock(mutex);
        while (!wake.wait_for(lock, stop, std::chrono::milliseconds(MessageInterval),
                              [&stop] { return stop.stop_requested(); })) {
            messagesDue_.store(true, std::memory_order_relaxed);
        }
    });
}

// Joining the ticker first means later ProcessMessages calls fall back to the timer mode. The
// final ShowProgress ignores ProgressInterval, so the last position set is always drawn.
void QtHost::EndOperation() {
    if (ticker_.joinable()) {
        ticker_.request_stop();
        ticker_.join();
    }
    sinceMessages_.invalidate();
    ShowProgress();
}

int QtHost::StopFlag() {
    return window_.F_StopTag;
}

void QtHost::SetStopFlag(int value) {
    window_.F_StopTag = value;
}

void QtHost::InfoClear() {
    window_.Memo1->clear();
}

void QtHost::InfoPrepareForLog() {
    window_.Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    window_.Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    window_.Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void QtHost::InfoAddLine(std::string_view line) {
    // A text holding line breaks (CR LF, CR or LF) becomes as many lines of the memo.
    QString text = FromCp1250(line);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // CR LF is replaced before lone CRs, so it turns into one line break and not two.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    window_.Memo1->appendPlainText(text);
}

namespace {

// A text ending in LF gives a last empty element, and an empty text gives one empty line.
std::vector<std::string> SplitLines(const QString& text) {
    std::vector<std::string> lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        lines.push_back(ToCp1250(line));
    }
    return lines;
}

// Puts LF only between lines, so a trailing empty element becomes a final line break.
QString JoinLines(const std::vector<std::string>& lines) {
    QString text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            text += QLatin1Char('\n');
        }
        text += FromCp1250(lines[i]);
    }
    return text;
}

} // namespace

std::vector<std::string> QtHost::NotepadLines() {
    return SplitLines(window_.Memo2->toPlainText());
}

void QtHost::SetNotepadLines(std::vector<std::string> lines) {
    window_.Memo2->setPlainText(JoinLines(lines));
}

int QtHost::ShowMessageBox(std::string_view text, std::uint16_t flags) {
    return window_.MessageBox(FromCp1250(text), flags);
}

// hourglass_ keeps Qt's stacked override cursors paired: repeated Hourglass requests push one
// override, and one restore removes it.
void QtHost::SetCursor(engine::CursorShape shape) {
    if (shape == engine::CursorShape::Hourglass) {
        if (!hourglass_) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            hourglass_ = true;
        }
    } else {
        RestoreCursor();
    }
}

void QtHost::RestoreCursor() {
    if (hourglass_) {
        QApplication::restoreOverrideCursor();
        hourglass_ = false;
    }
}

void QtHost::ShowInfoPage() {
    window_.AOP1->SetActivePage(window_.AOP1_Info);
}

void QtHost::SizeObjectGridColumns(engine::StringGrid& grid) {
    GridView* view = window_.ViewOf(grid);
    // Grids without a view, or with fewer columns than ObjectColumn::Count, keep their widths.
    if (view == nullptr || grid.ColCount() < engine::ObjectColumn::Count) {
        return;
    }
    const int remaining = view->width() - view->ColumnWidth(engine::ObjectColumn::Mark) -
                          view->ColumnWidth(engine::ObjectColumn::Line) -
                          view->ColumnWidth(engine::ObjectColumn::Tag) - 24;
    if (!RunningUnderDebugger()) {
        view->SetColumnWidth(engine::ObjectColumn::Tag, 0);
    }
    view->SetColumnWidth(engine::ObjectColumn::Text,
                         std::max(view->WidestCell(engine::ObjectColumn::Text), remaining));
}

} // namespace window
