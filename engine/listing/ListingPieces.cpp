// SPDX-License-Identifier: MIT
#include "engine/listing/ListingPieces.h"

#include "common/core/File.h"
#include "common/core/PrMisc.h"
#include "common/core/VarInt.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::listing {
namespace {

constexpr std::int64_t NoStart = -1; // no tag start found in a piece's stretch
constexpr std::int64_t Unknown = -2;
// How far a piece's reader may read beyond the piece's end to finish its last token.
constexpr std::int64_t ReadBeyond = std::int64_t{4} << 20;
// About the bytes of a token's line besides its name and value: "linia ", the line, the tag,
// " = " and CR LF.
constexpr std::size_t LineOverhead = 30;
// The bytes of the empty line and the line of dashes before a member of the root.
constexpr std::size_t SeparatorBytes = 4 + ListingSeparator.size();

// Each listed token of a piece stands in the piece's records as its kind (one byte), four
// variable-length numbers (VarInt.h, most of them one byte): the line ends since the previous
// token's line, its open-element count counted from the piece's start (negative below it; both
// zigzag coded), the sizes of its name and its value; then the name and the value.
constexpr std::size_t MaxRecordHead = 1 + 4 * VarIntMaxBytes;

// An element start that may be a member of the root (depending on the depth at the start).
struct MemberStart {
    std::size_t recordsEnd; // the records up to and including its own
    std::int64_t position;  // the reader's position there, for the progress bar
    std::int32_t count;
};

struct Piece {
    // A piece's way through the pass. State changes only under the mutex; the owner alone
    // touches the piece's data (outside the mutex), and hands it on by the change in the last
    // column. The caller is the calling thread, which takes the pieces in file order.
    //
    //   state         owner                      moved on by
    //   Free          nobody: a free slot        Fill (caller): Queued; Parsed when the
    //                                            stretch holds no start
    //   Queued        nobody: waits for a worker NextTask (a worker): Parsing; Release
    //                                            (caller, the pass is past its start): Free
    //   Parsing       the worker reading it      Parse ends: Parsed; Free when Release set
    //                                            dropped meanwhile
    //   Parsed        the caller                 Run: Accept (usable at the pass's true
    //                                            place: line, depth, host calls): FormatQueued,
    //                                            queued in accepted_; else Release: Free
    //   FormatQueued  nobody: waits for a worker NextTask (a worker): Formatting
    //   Formatting    the worker formatting it   Format ends: Formatted
    //   Formatted     nobody: waits in accepted_ Hand (caller), once every piece before it
    //                                            is handed: Writing; Free when it has no lines
    //   Writing       the listing's thread       the listing's thread, its lines written:
    //                                            Free (the callback given to PutShared)
    //
    // Who writes the listing file: only the listing's own thread (ListingWriter), in the order
    // the caller puts things, so the file grows in file order with no gap and no positioned
    // write. The caller puts what the single readers list (all before the root's content, and
    // every stretch that Resume reads) through the listing's buffers, and hands it the pieces'
    // lines in place (PutShared), each piece once all before it are handed: Resume first hands
    // every accepted piece (HandAll), so that its own lines come after theirs. The destructor
    // waits until the listing's thread has let go of every piece (Drain).
    enum class State { Free, Queued, Parsing, Parsed, FormatQueued, Formatting, Formatted, Writing };
    State state = State::Free;
    bool dropped = false; // given up while a worker was reading it
    std::int64_t index = -1;
    std::int64_t start = 0;
    std::int64_t end = 0;

    // What the speculative reader found.
    ListingBuffer records;
    std::vector<MemberStart> members;
    NameStack outerCloses;    // closing tags of elements opened before the piece, in order
    XmlReader::Context open;  // elements left open at the end
    std::int64_t realEnd = 0; // where it stopped, between tokens, at or after end
    GmlLine endLine = 0;      // line ends from start to realEnd
    int maxCount = 0;
    bool failed = false;

    // What writing its lines needs.
    GmlLine firstLine = 0; // the line of the byte at start
    int depth = 0;         // open elements at start
    std::size_t cut = 0;   // the records listed
    ListingBuffer text;
    std::exception_ptr failure;
};

class ListingPieces {
public:
    ListingPieces(Host& host, const std::string& path, ListingWriter& listing,
                  TokenLineWriter<ListingWriter>& lines, const XmlReaderOptions& options, int workers,
                  std::size_t pieceSize)
        : host_(host), path_(path), file_(platform::File::OpenForReading(path)), listing_(listing),
          lines_(lines), options_(options), pieceOptions_(options), workers_(workers),
          pieceSize_(static_cast<std::int64_t>(pieceSize)),
          slots_(static_cast<std::size_t>(2 * workers + 2)) {
        file_.ReadSequentially();
        size_ = static_cast<std::int64_t>(file_.Size());
        // Pieces are small: their readers need no large blocks.
        pieceOptions_.blockSize = std::min<std::size_t>(options.blockSize, std::size_t{256} << 10);
    }

    ~ListingPieces() {
        {
            std::lock_guard lock(mutex_);
            ending_ = true;
        }
        workReady_.notify_all();
        for (auto& t : threads_) {
            t.join();
        }
        // The listing's thread may still write pieces' lines.
        listing_.Drain();
    }

    ListingPieces(const ListingPieces&) = delete;
    ListingPieces& operator=(const ListingPieces&) = delete;

    void Run(XmlReader& reader);

private:
    Piece& Slot(std::int64_t index) { return slots_[static_cast<std::size_t>(index) % slots_.size()]; }
    std::int64_t Nominal(std::int64_t index) const { return std::min(first_ + index * pieceSize_, size_); }
    std::int64_t Start(std::int64_t index);
    std::int64_t FindStart(std::int64_t from, std::int64_t limit) const;
    void Fill();
    void Hand(std::unique_lock<std::mutex>& lock);
    void HandAll(std::unique_lock<std::mutex>& lock);
    void Release(std::int64_t index);
    bool Usable(const Piece& p) const;
    bool Accept(Piece& p, std::unique_lock<std::mutex>& lock);
    bool Resume(std::unique_lock<std::mutex>& lock);
    Piece* NextTask();
    void Work();
    void Parse(XmlReader& reader, Piece& p) const;
    // About the most bytes of lines that a piece holds (a single long token may take more).
    std::size_t TextBudget() const { return static_cast<std::size_t>(3 * pieceSize_); }
    void Format(Piece& p) const;

    Host& host_;
    std::string path_;
    platform::File file_;
    ListingWriter& listing_;
    TokenLineWriter<ListingWriter>& lines_;
    XmlReaderOptions options_;
    XmlReaderOptions pieceOptions_;
    int workers_;
    std::int64_t pieceSize_;
    std::int64_t size_ = 0;
    std::int64_t first_ = 0; // where the content starts
    std::int64_t count_ = 0; // pieces
    std::vector<std::int64_t> starts_;
    std::vector<Piece> slots_;

    std::mutex mutex_;
    std::condition_variable workReady_; // for the workers
    std::condition_variable changed_;   // for the calling thread
    bool ending_ = false;
    std::vector<std::thread> threads_;
    std::int64_t nextQueue_ = 0;
    std::int64_t nextTake_ = 0;
    std::deque<Piece*> accepted_; // in file order, until handed to the listing

    // Where the pass stands: between tokens at at_, the byte there on line line_, with context_.
    std::int64_t at_ = 0;
    GmlLine line_ = 0;
    XmlReader::Context context_;
};

std::int64_t ListingPieces::FindStart(std::int64_t from, std::int64_t limit) const {
    // A line break at or after from and before limit, blanks, '<' and a name's first byte or '/'.
    char buf[4096];
    std::int64_t at = from;
    while (at < limit) {
        const std::size_t n = file_.ReadAt(buf, sizeof buf, static_cast<std::uint64_t>(at));
        if (n == 0) {
            return NoStart;
        }
        std::size_t i = 0;
        bool again = false;
        for (; i < n && at + static_cast<std::int64_t>(i) < limit; ++i) {
            if (buf[i] != '\n' && buf[i] != '\r') {
                continue;
            }
            std::size_t j = i + 1;
            while (j < n && (buf[j] == ' ' || buf[j] == '\t')) {
                ++j;
            }
            if (j + 1 >= n) {
                if (n < sizeof buf) {
                    return NoStart; // the end of the file
                }
                again = true; // read on from this line break
                break;
            }
            if (buf[j] == '<' && (MayStartName(buf[j + 1]) || buf[j + 1] == '/')) {
                return at + static_cast<std::int64_t>(j);
            }
        }
        if (!again) {
            at += static_cast<std::int64_t>(i);
            if (i < n) {
                break; // reached limit
            }
        } else {
            at += i > 0 ? static_cast<std::int64_t>(i) : 1; // blanks beyond a whole block: skip this break
        }
    }
    return NoStart;
}

std::int64_t ListingPieces::Start(std::int64_t index) {
    auto& s = starts_[static_cast<std::size_t>(index)];
    if (s == Unknown) {
        s = FindStart(Nominal(index), Nominal(index + 1));
    }
    return s;
}

void ListingPieces::Fill() {
    nextQueue_ = std::max(nextQueue_, nextTake_);
    int queued = 0;
    while (nextQueue_ < count_ && nextQueue_ - nextTake_ < static_cast<std::int64_t>(slots_.size())) {
        Piece& p = Slot(nextQueue_);
        if (p.state != Piece::State::Free) {
            break;
        }
        p.index = nextQueue_;
        p.start = Start(nextQueue_);
        const std::int64_t next = Start(nextQueue_ + 1);
        p.end = next != NoStart ? next : Nominal(nextQueue_ + 1);
        p.dropped = false;
        p.failed = true; // until read
        if (p.start == NoStart) {
            p.state = Piece::State::Parsed; // nothing to read
        } else {
            p.state = Piece::State::Queued;
            ++queued;
        }
        ++nextQueue_;
    }
    // One worker for each piece: waking them all would mostly wake them for nothing.
    for (int i = 0; i < queued; ++i) {
        workReady_.notify_one();
    }
}

void ListingPieces::Hand(std::unique_lock<std::mutex>& lock) {
    // The listing's lines go in file order: the formatted pieces at the front of accepted_.
    while (!accepted_.empty() && accepted_.front()->state == Piece::State::Formatted) {
        Piece* p = accepted_.front();
        accepted_.pop_front();
        if (p->failure) {
            std::rethrow_exception(p->failure);
        }
        if (p->text.Size() == 0) {
            p->state = Piece::State::Free;
            continue;
        }
        p->state = Piece::State::Writing;
        // PutShared may wait for the listing's thread, whose callback takes the lock.
        lock.unlock();
        listing_.PutShared(std::string_view(p->text.Data(), p->text.Size()), [this, p] {
            std::lock_guard guard(mutex_);
            p->state = Piece::State::Free;
            changed_.notify_all();
        });
        lock.lock();
    }
}

void ListingPieces::HandAll(std::unique_lock<std::mutex>& lock) {
    for (;;) {
        Hand(lock);
        if (accepted_.empty()) {
            return;
        }
        changed_.wait(lock);
    }
}

void ListingPieces::Release(std::int64_t index) {
    Piece& p = Slot(index);
    if (p.index != index) {
        return; // never queued
    }
    switch (p.state) {
    case Piece::State::Queued:
    case Piece::State::Parsed:
        p.state = Piece::State::Free;
        break;
    case Piece::State::Parsing:
        p.dropped = true;
        break;
    default:
        break;
    }
}

bool ListingPieces::Usable(const Piece& p) const {
    if (p.failed) {
        return false;
    }
    const std::size_t depth = context_.open.Size();
    if (p.outerCloses.Size() >= depth) {
        return false; // the root's end: nothing after it is read
    }
    return context_.open.ClosedBy(p.outerCloses) &&
           static_cast<std::int64_t>(depth) + p.maxCount <= static_cast<std::int64_t>(XmlReader::MaxDepth());
}

bool ListingPieces::Accept(Piece& p, std::unique_lock<std::mutex>& lock) {
    const int depth = static_cast<int>(context_.open.Size());
    p.firstLine = line_;
    p.depth = depth;
    p.cut = p.records.Size();
    context_.open.CloseAndOpen(p.outerCloses.Size(), p.open.open);
    at_ = p.realEnd;
    line_ += p.endLine;

    bool stopped = false;
    lock.unlock();
    for (const MemberStart& m : p.members) {
        if (depth + m.count != 2) {
            continue;
        }
        host_.SetProgressPosition(KiloBytes(m.position));
        host_.ProcessMessages();
        if (host_.StopFlag() == 1) {
            p.cut = m.recordsEnd;
            stopped = true;
            break;
        }
    }
    lock.lock();
    p.state = Piece::State::FormatQueued;
    accepted_.push_back(&p);
    workReady_.notify_one();
    return stopped;
}

bool ListingPieces::Resume(std::unique_lock<std::mutex>& lock) {
    // The pieces accepted so far go first: the reader's lines come after theirs.
    HandAll(lock);
    lock.unlock();
    XmlReader reader(options_);
    reader.ContinueFile(file_, path_, {.offset = at_, .lineAtOffset = line_});
    reader.SwapContext(context_);
    const ListEnd end = ListTokens(host_, reader, listing_, lines_, [&](const XmlReaderToken&, int) {
        const std::int64_t offset = reader.ContentOffset();
        if (offset < 0) {
            return false;
        }
        std::lock_guard guard(mutex_);
        while (nextTake_ < count_ && Start(nextTake_) < offset) {
            Release(nextTake_);
            ++nextTake_;
        }
        Fill();
        if (nextTake_ < count_ && Start(nextTake_) == offset) {
            at_ = offset;
            line_ = reader.PositionLine();
            return true;
        }
        return false;
    });
    reader.SwapContext(context_);
    const bool left = end == ListEnd::Left;
    lock.lock();
    return left;
}

void ListingPieces::Run(XmlReader& reader) {
    at_ = reader.ContentOffset();
    line_ = reader.PositionLine();
    reader.SwapContext(context_);
    first_ = at_;
    count_ = (size_ - first_ + pieceSize_ - 1) / pieceSize_;
    starts_.assign(static_cast<std::size_t>(count_ + 1), Unknown);
    starts_.front() = first_;
    starts_.back() = size_;
    for (int i = 0; i < workers_; ++i) {
        threads_.emplace_back(&ListingPieces::Work, this);
    }
    std::unique_lock lock(mutex_);
    for (;;) {
        if (nextTake_ >= count_ || at_ >= size_) {
            // The rest (at the end of the file: the fault of elements left open).
            if (!Resume(lock)) {
                return; // (no piece is left to switch to)
            }
            continue;
        }
        Piece& p = Slot(nextTake_);
        for (;;) {
            Hand(lock);
            Fill();
            if (p.index == nextTake_ && p.state == Piece::State::Parsed) {
                break;
            }
            changed_.wait(lock);
        }
        if (p.start == NoStart || p.start < at_) {
            Release(nextTake_++); // began inside a token that an earlier piece read
            continue;
        }
        if (p.start == at_ && Usable(p)) {
            ++nextTake_;
            if (Accept(p, lock)) {
                break; // stopped
            }
            continue;
        }
        if (p.start == at_) {
            Release(nextTake_++);
        }
        if (!Resume(lock)) {
            return;
        }
    }
    HandAll(lock);
}

Piece* ListingPieces::NextTask() {
    Piece* format = nullptr;
    Piece* parse = nullptr;
    for (Piece& p : slots_) {
        if (p.state == Piece::State::FormatQueued && (!format || p.index < format->index)) {
            format = &p;
        } else if (p.state == Piece::State::Queued && (!parse || p.index < parse->index)) {
            parse = &p;
        }
    }
    return format ? format : parse;
}

void ListingPieces::Work() {
    XmlReader reader(pieceOptions_);
    std::unique_lock lock(mutex_);
    for (;;) {
        Piece* p = nullptr;
        workReady_.wait(lock, [&] {
            p = ending_ ? nullptr : NextTask();
            return ending_ || p != nullptr;
        });
        if (ending_) {
            return;
        }
        const bool format = p->state == Piece::State::FormatQueued;
        p->state = format ? Piece::State::Formatting : Piece::State::Parsing;
        lock.unlock();
        if (format) {
            Format(*p);
        } else {
            Parse(reader, *p);
        }
        lock.lock();
        if (format) {
            p->state = Piece::State::Formatted;
        } else {
            p->state = p->dropped ? Piece::State::Free : Piece::State::Parsed;
            p->dropped = false;
        }
        changed_.notify_all();
    }
}

void ListingPieces::Parse(XmlReader& reader, Piece& p) const {
    // Records take about as much room as the piece, its lines about twice as much. A piece whose
    // lines would take far more (millions of tiny members, each with its separator) ends early,
    // between two tokens, and the calling thread reads on from there: so the lines that the
    // pieces hold until they are written stay within a fixed bound whatever the file holds.
    p.records.Trim(static_cast<std::size_t>(2 * pieceSize_));
    p.records.Prepare(static_cast<std::size_t>(pieceSize_ + pieceSize_ / 4));
    const std::size_t lineBudget = TextBudget();
    std::size_t lineBytes = 0;
    bool full = false;
    p.members.clear();
    p.outerCloses.Clear();
    p.maxCount = 0;
    p.failed = false;
    try {
        // A token that runs far beyond the piece (a huge comment, or a piece that began inside
        // one) is left to the calling thread: so a piece's memory stays bounded.
        const std::int64_t limit = p.end + ReadBeyond;
        reader.ContinueFile(file_, path_,
                            {.offset = p.start, .lineAtOffset = 0, .speculative = true, .end = limit});
        reader.StopBefore(p.end);
        XmlReaderToken token;
        GmlLine previousLine = 0;
        while (reader.ReadToken(token)) {
            const int count = reader.OpenElementCount();
            p.maxCount = std::max(p.maxCount, count);
            if (token.kind == TokenKind::tkElementHeadEnd) {
                continue;
            }
            const std::string_view name = Trimmed(token.name);
            const std::string_view value = Trimmed(token.value);
            if (!name.empty() || !value.empty()) {
                char* w = p.records.Reserve(MaxRecordHead + name.size() + value.size());
                *w++ = static_cast<char>(token.kind);
                const GmlLine line = reader.LineNumber();
                w = PutVarInt(w, Zigzag(line - previousLine));
                previousLine = line;
                w = PutVarInt(w, Zigzag(count));
                w = PutVarInt(w, name.size());
                w = PutVarInt(w, value.size());
                w = CopyText(w, name);
                p.records.Commit(CopyText(w, value));
            }
            if (token.kind == TokenKind::tkElementOpen && count <= 1) {
                p.members.push_back({p.records.Size(), reader.ApproximatePosition(), count});
                lineBytes += SeparatorBytes;
            }
            lineBytes += LineOverhead + name.size() + value.size();
            if (lineBytes > lineBudget && reader.ContentOffset() >= 0) {
                full = true;
                break;
            }
        }
        const std::int64_t offset = reader.ContentOffset();
        if (offset < p.end && !full) {
            p.failed = true; // the end of a speculative read is reached only at p.end or beyond
        } else {
            p.realEnd = offset;
            p.endLine = reader.PositionLine();
            p.failed = offset >= limit && limit < size_; // where the input was cut short
        }
        p.outerCloses = reader.OuterCloses();
        reader.SwapContext(p.open);
    } catch (...) {
        // A fault (or no memory): the calling thread reads the piece again if it needs it.
        p.failed = true;
    }
}

void ListingPieces::Format(Piece& p) const {
    try {
        p.failure = nullptr;
        p.text.Trim(TextBudget());
        p.text.Prepare(TextBudget());
        TokenLineWriter<ListingBuffer> writer(p.text);
        const char* r = p.records.Data();
        const char* const end = r + p.cut;
        GmlLine line = p.firstLine;
        while (r < end) {
            const auto kind = static_cast<TokenKind>(*r++);
            std::uint64_t v = 0;
            r = GetVarInt(r, v);
            line += Unzigzag(v);
            r = GetVarInt(r, v);
            const int count = p.depth + static_cast<int>(Unzigzag(v));
            std::uint64_t nameSize = 0;
            std::uint64_t valueSize = 0;
            r = GetVarInt(GetVarInt(r, nameSize), valueSize);
            const std::string_view name(r, nameSize);
            r += nameSize;
            const std::string_view value(r, valueSize);
            r += valueSize;
            if (kind == TokenKind::tkElementOpen && count == 2) {
                WriteSeparator(p.text);
            }
            writer.Write(line, TagDepth(kind, count), kind, name, value);
        }
    } catch (...) {
        p.failure = std::current_exception();
    }
}

} // namespace

void WriteListingPieces(Host& host, XmlReader& reader, const std::string& gmlPath, ListingWriter& listing,
                        TokenLineWriter<ListingWriter>& lines, const XmlReaderOptions& options, int workers,
                        std::size_t pieceSize) {
    ListingPieces pieces(host, gmlPath, listing, lines, options, workers, pieceSize);
    pieces.Run(reader);
}

} // namespace engine::listing
