// SPDX-License-Identifier: MIT
#include "engine/report/ReportRuns.h"

#include "common/core/Errors.h"
#include "common/core/File.h"
#include "common/core/Platform.h"
#include "engine/LineTypes.h"
#include "engine/Workspace.h"
#include "engine/report/ReportReader.h"
#include "engine/report/TextLines.h"
#include "engine/table/TableFiles.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

namespace {

// A worker's block of the report: new memory is slow to touch the first time, so workers keep
// theirs small and use it over and over.
constexpr std::size_t ReadBlock = std::size_t{128} << 10;

// The records of a run: bytes appended without being cleared first, in room kept from run to
// run (new memory is slow to touch the first time).
class RunBytes {
public:
    std::string_view View() const { return {data_.get(), size_}; }
    void Clear() { size_ = 0; }
    void Reserve(std::size_t capacity) {
        if (capacity > capacity_) {
            auto bigger = std::make_unique_for_overwrite<char[]>(capacity);
            if (size_ > 0) {
                std::memcpy(bigger.get(), data_.get(), size_);
            }
            data_ = std::move(bigger);
            capacity_ = capacity;
        }
    }
    // Room for n more bytes at the end; returns where they go.
    char* Extend(std::size_t n) {
        if (n > capacity_ - size_) {
            Reserve(std::max(size_ + n, 2 * capacity_));
        }
        char* at = data_.get() + size_;
        size_ += n;
        return at;
    }

private:
    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

// Appends each entry's record to a run's bytes, as the binary table file holds a record of
// VT_CSV: Linia, Linia_Poz, ID_Obj, Opis, Waga, each value its length and its bytes.
class RecordBytesSink : public ReportSink {
public:
    RecordBytesSink(RunBytes& out, std::uint16_t idSize) : out_(out), idSize_(idSize) {}

    void AddEntry(const ReportEntry& e) override {
        const std::string_view id = StringFieldText(e.idObj, idSize_);
        char* p = out_.Extend(3 * BinaryIntegerBytes + BinaryStringBytes(id) + BinaryMemoBytes(e.opis));
        p = PutBinaryInteger(p, LineField(e.linia));
        p = PutBinaryInteger(p, e.pozycja);
        p = PutBinaryString(p, id);
        p = PutBinaryMemo(p, e.opis);
        PutBinaryInteger(p, e.waga);
        ++records_;
    }

    std::uint64_t Records() const { return records_; }

private:
    RunBytes& out_;
    std::uint16_t idSize_;
    std::uint64_t records_ = 0;
};

// The report's bytes seen through a window, for the search of where runs begin.
class FileWindow {
public:
    FileWindow(const platform::File& file, std::uint64_t size) : file_(file), size_(size) {}

    std::uint64_t Size() const { return size_; }

    // The byte at an offset below the size.
    char At(std::uint64_t offset) {
        if (offset < start_ || offset - start_ >= bytes_.size()) {
            Load(offset >= Window / 2 ? offset - Window / 2 : 0);
        }
        return bytes_[offset - start_];
    }

    // The first CR or LF at or after an offset, or the size.
    std::uint64_t LineBreak(std::uint64_t offset) {
        while (offset < size_) {
            if (offset < start_ || offset - start_ >= bytes_.size()) {
                Load(offset);
            }
            const char* base = bytes_.data();
            const char* end = base + bytes_.size();
            const char* hit = FindLineBreak(base + (offset - start_), end);
            if (hit != end) {
                return start_ + static_cast<std::uint64_t>(hit - base);
            }
            offset = start_ + bytes_.size();
        }
        return size_;
    }

    // The start of the line after the one whose break stands at an offset (the size for none).
    std::uint64_t AfterBreak(std::uint64_t at) {
        if (at >= size_) {
            return size_;
        }
        return At(at) == '\r' && at + 1 < size_ && At(at + 1) == '\n' ? at + 2 : at + 1;
    }

    // The start of the report's last line: a final line break adds no empty line.
    std::uint64_t LastLineStart() {
        std::uint64_t end = size_;
        if (end > 0 && At(end - 1) == '\n') {
            --end;
            if (end > 0 && At(end - 1) == '\r') {
                --end;
            }
        } else if (end > 0 && At(end - 1) == '\r') {
            --end;
        }
        while (end > 0) {
            const std::uint64_t from = end > Window ? end - Window : 0;
            Load(from);
            for (std::uint64_t i = end; i > from; --i) {
                const char c = bytes_[i - 1 - start_];
                if (c == '\r' || c == '\n') {
                    return i;
                }
            }
            end = from;
        }
        return 0;
    }

private:
    // Runs mostly begin a few lines after where they should.
    static constexpr std::size_t Window = std::size_t{4} << 10;

    void Load(std::uint64_t from) {
        const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(Window, size_ - from));
        if (file_.ReadAt(buffer_.data(), n, from) != n) {
            throw FileOpenError("The report changed while it was read: " + file_.Path());
        }
        bytes_ = std::string_view(buffer_.data(), n);
        start_ = from;
    }

    const platform::File& file_;
    std::uint64_t size_;
    std::uint64_t start_ = 0;
    std::string buffer_ = std::string(Window, '\0');
    std::string_view bytes_;
};

// Whether the line that starts at an offset opens an entry: trimmed (a 0 byte read as a blank),
// it begins with one of the two texts.
bool OpensEntry(FileWindow& w, std::uint64_t at) {
    const std::uint64_t size = w.Size();
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' ' && c != '\r' && c != '\n'; };
    while (at < size && blank(w.At(at))) {
        ++at;
    }
    for (const std::string& text : EntryStartTexts()) {
        std::size_t i = 0;
        for (; i < text.size() && at + i < size; ++i) {
            const char c = w.At(at + i);
            if ((c == '\0' ? ' ' : c) != text[i]) {
                break;
            }
        }
        if (i == text.size()) {
            return true;
        }
    }
    return false;
}

// Where the run that should begin at an offset (inside the report) begins: at the first line at
// or after it that opens an entry and is not the report's last line (which closes the entry
// before it), else at the report's end.
std::uint64_t RunStart(FileWindow& w, std::uint64_t offset, std::uint64_t lastLineStart) {
    const std::uint64_t size = w.Size();
    std::uint64_t line = 0;
    const char before = w.At(offset - 1);
    if (before == '\n') {
        line = offset;
    } else if (before == '\r') {
        line = w.At(offset) == '\n' ? offset + 1 : offset;
    } else {
        line = w.AfterBreak(w.LineBreak(offset));
    }
    while (line < size && line < lastLineStart) {
        if (OpensEntry(w, line)) {
            return line;
        }
        line = w.AfterBreak(w.LineBreak(line));
    }
    return size;
}

struct Run {
    std::uint64_t begin = 0;
    std::uint64_t end = 0;
    RunBytes bytes; // the records of the run's entries
    std::uint64_t records = 0;
    bool taken = false;
    bool done = false;
    std::exception_ptr error;
};

// Runs handed to worker threads and given back in order.
class RunPool {
public:
    RunPool(std::string_view reportPath, std::uint64_t size, std::uint64_t lastLineStart,
            std::uint16_t idSize, int workers)
        : path_(reportPath), size_(size), lastLineStart_(lastLineStart), idSize_(idSize) {
        threads_.reserve(static_cast<std::size_t>(workers));
        try {
            for (int i = 0; i < workers; ++i) {
                threads_.emplace_back(&RunPool::Work, this);
            }
        } catch (...) {
            Stop();
            throw;
        }
    }
    ~RunPool() { Stop(); }
    RunPool(const RunPool&) = delete;
    RunPool& operator=(const RunPool&) = delete;

    std::size_t InFlight() {
        const std::lock_guard lock(mutex_);
        return runs_.size();
    }

    void Add(std::uint64_t begin, std::uint64_t end) {
        {
            const std::lock_guard lock(mutex_);
            Run& run = runs_.emplace_back();
            run.begin = begin;
            run.end = end;
            if (!spare_.empty()) {
                run.bytes = std::move(spare_.back());
                spare_.pop_back();
            }
            // A run's records take about its report bytes: room for them at once, rounded up so
            // that the room of one run does for the next.
            constexpr std::size_t Unit = std::size_t{64} << 10;
            run.bytes.Reserve((static_cast<std::size_t>(end - begin) + 2 * Unit) / Unit * Unit);
        }
        wake_.notify_one();
    }

    // Waits for the oldest run, at most for the given time; true when it is done.
    bool WaitFront(std::chrono::milliseconds timeout) {
        std::unique_lock lock(mutex_);
        return done_.wait_for(lock, timeout, [this] { return runs_.empty() || runs_.front().done; });
    }

    // The oldest run, once done (WaitFront); valid until PopFront.
    Run& Front() {
        const std::lock_guard lock(mutex_);
        return runs_.front();
    }

    void PopFront() {
        const std::lock_guard lock(mutex_);
        Run& run = runs_.front();
        run.bytes.Clear();
        spare_.push_back(std::move(run.bytes));
        runs_.pop_front();
    }

private:
    void Stop() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_) {
            t.join();
        }
        threads_.clear();
    }

    void Work() {
        std::unique_ptr<TextLineReader> reader;
        std::string failure;
        for (;;) {
            Run* run = nullptr;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || Untaken() != nullptr; });
                if (stopping_) {
                    return;
                }
                run = Untaken();
                run->taken = true;
            }
            // The deque keeps the places of its elements while others are added or taken out
            // at its ends, and no run is taken out before it is done.
            try {
                if (!reader) {
                    reader = std::make_unique<TextLineReader>(path_, ReadBlock);
                }
                Parse(*reader, *run);
            } catch (...) {
                run->error = std::current_exception();
            }
            {
                const std::lock_guard lock(mutex_);
                run->done = true;
            }
            done_.notify_all();
        }
    }

    Run* Untaken() {
        for (Run& run : runs_) {
            if (!run.taken) {
                return &run;
            }
        }
        return nullptr;
    }

    void Parse(TextLineReader& reader, Run& run) const {
        RecordBytesSink sink(run.bytes, idSize_);
        ReportParser parser(sink, 0);
        reader.SetRange(run.begin, run.end);
        std::string_view line;
        bool first = true;
        while (reader.Next(line)) {
            parser.Take(line, first, reader.Offset(line) == lastLineStart_);
            first = false;
        }
        if (run.end < size_) {
            parser.Close(); // the next run opens with an entry
        }
        run.records = sink.Records();
    }

    std::string path_;
    std::uint64_t size_;
    std::uint64_t lastLineStart_;
    std::uint16_t idSize_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<Run> runs_;
    std::vector<RunBytes> spare_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace

bool WritesReportRecordsDirectly(const VirtualTable& table) {
    VirtualTable designed;
    DefineReportRowTable(designed);
    return table.Fields() == designed.Fields() && table.IndexFieldName().empty();
}

bool ParseReportIntoCache(Host& host, std::string_view reportPath, std::string_view cachePath,
                          const VirtualTable& fields, const ReportRunSettings& settings) {
    const platform::File report = platform::File::OpenForReading(reportPath);
    const std::uint64_t size = report.Size();
    if (size == 0) {
        return false;
    }
    FileWindow window(report, size);
    const std::uint64_t lastLineStart = window.LastLineStart();
    const std::uint64_t runSize = std::max<std::size_t>(settings.runSize, 1);
    int workers = settings.workers;
    if (workers < 0) {
        workers = std::min(platform::UsableCores(), 8);
    }
    workers = std::max(workers, 1);
    const std::size_t maxInFlight = 2 * static_cast<std::size_t>(workers) + 2;

    // The cache's field definitions and a record count to be set at the end.
    VirtualTable empty;
    for (const FieldDef& def : fields.Fields()) {
        empty.AddField(def);
    }
    const std::string head = BinaryTableBytes(empty);
    const std::uint16_t idSize = fields.Field(fields.FieldIndex("ID_Obj")).size;

    platform::File cache = platform::File::Create(cachePath);
    try {
        cache.Write(head);
        host.SetProgressPosition(0);
        host.SetProgressMax(KiloBytes(static_cast<std::int64_t>(size)));
        RunPool pool(reportPath, size, lastLineStart, idSize, workers);
        std::uint64_t next = 0;
        std::uint64_t records = 0;
        // Runs of long entries are long: the bytes in flight are bounded as well as the runs.
        std::uint64_t bytesInFlight = 0;
        for (;;) {
            while (next < size && (pool.InFlight() == 0 || (pool.InFlight() < maxInFlight &&
                                                            bytesInFlight < maxInFlight * runSize))) {
                const std::uint64_t end =
                    size - next <= runSize ? size : RunStart(window, next + runSize, lastLineStart);
                pool.Add(next, end);
                bytesInFlight += end - next;
                next = end;
            }
            if (pool.InFlight() == 0) {
                break;
            }
            // The window repaints while the oldest run is parsed.
            while (!pool.WaitFront(std::chrono::milliseconds(20))) {
                host.ProcessMessages();
            }
            Run& run = pool.Front();
            if (run.error) {
                std::rethrow_exception(run.error);
            }
            cache.Write(run.bytes.View());
            records += run.records;
            host.SetProgressPosition(KiloBytes(static_cast<std::int64_t>(run.end)));
            host.ProcessMessages();
            bytesInFlight -= run.end - run.begin;
            pool.PopFront();
        }
        if (records > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            throw FileCreateError("The table is too large for a table file");
        }
        char count[4];
        PutBinaryNumber(count, static_cast<std::uint32_t>(records));
        cache.WriteAt(count, sizeof count, head.size() - sizeof count);
        cache.Close();
        return true;
    } catch (...) {
        cache.Abandon();
        platform::DeleteFile(cachePath);
        throw;
    }
}

} // namespace engine
