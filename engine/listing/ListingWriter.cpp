// SPDX-License-Identifier: MIT
#include "engine/listing/ListingWriter.h"

#include <algorithm>
#include <cstring>

namespace engine {

// Each buffer has Spare bytes beyond BufferSize so that wide stores past a reservation stay inside
// it. One buffer becomes current and the rest go to free_. The thread starts last, once file_
// exists, because Run writes to it.
ListingWriter::ListingWriter(const std::string& path) {
    for (std::size_t i = 0; i < BufferCount; ++i) {
        storage_.push_back(std::make_unique_for_overwrite<char[]>(BufferSize + Spare));
        free_.push_back(storage_.back().get());
    }
    current_ = free_.back();
    free_.pop_back();
    file_ = platform::File::Create(path);
    thread_ = std::thread(&ListingWriter::Run, this);
}

// thread_ is still joinable only when Close has not run. Finish then queues and writes what was
// put, and failure_ is left unthrown.
ListingWriter::~ListingWriter() {
    if (thread_.joinable()) {
        Finish();
    }
    // The file closes with file_, failures unreported.
}

// Fills the current buffer and hands it over whenever it is full. For example, with 10 bytes left
// and a 30-byte s, 10 bytes go here, then Hand, then 20 go into the next buffer.
void ListingWriter::Put(std::string_view s) {
    while (!s.empty()) {
        if (used_ == BufferSize) {
            Hand();
        }
        const std::size_t n = std::min(s.size(), BufferSize - used_);
        std::memcpy(current_ + used_, s.data(), n);
        used_ += n;
        s.remove_prefix(n);
    }
}

// The partly filled buffer is queued first, so the shared bytes follow everything put before them
// in the file.
void ListingWriter::PutShared(std::string_view bytes, std::function<void()> written) {
    std::unique_lock lock(mutex_);
    if (failure_) {
        std::rethrow_exception(failure_);
    }
    if (used_ > 0) {
        QueueCurrent(lock);
    }
    queued_.push_back({bytes.data(), bytes.size(), nullptr, std::move(written)});
    changed_.notify_all();
}

// Also returns once the thread has ended, so a caller cannot wait on a writer that will never
// empty its queue.
void ListingWriter::Drain() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return queued_.empty() || !thread_.joinable(); });
}

void ListingWriter::Close() {
    Finish();
    if (failure_) {
        file_.Abandon();
        std::rethrow_exception(failure_);
    }
    file_.Close();
}

void ListingWriter::Hand() {
    std::unique_lock lock(mutex_);
    if (failure_) {
        std::rethrow_exception(failure_);
    }
    QueueCurrent(lock);
}

// With all BufferCount buffers queued, the pass blocks here until Run writes one and returns it to
// free_; the wait releases mutex_ meanwhile.
void ListingWriter::QueueCurrent(std::unique_lock<std::mutex>& lock) {
    queued_.push_back({current_, used_, current_, {}});
    changed_.notify_all();
    changed_.wait(lock, [this] { return !free_.empty(); });
    current_ = free_.back();
    free_.pop_back();
    used_ = 0;
}

// The last partial buffer is queued without taking a free one. ending_ lets Run return only after
// queued_ is empty.
void ListingWriter::Finish() {
    {
        std::unique_lock lock(mutex_);
        if (used_ > 0) {
            queued_.push_back({current_, used_, current_, {}});
            used_ = 0;
        }
        ending_ = true;
        changed_.notify_all();
    }
    thread_.join();
}

// Writes outside the lock, so the pass can keep queueing. Each block stays at the front of queued_
// until it is done, so an empty queue means everything has been written or skipped. written() runs
// even for a skipped block, so its owner can release the bytes.
void ListingWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return !queued_.empty() || ending_; });
        if (queued_.empty()) {
            return; // ending, and everything is written
        }
        Block block = std::move(queued_.front());
        // After a failed write nothing more is written: the file would have a gap.
        const bool skip = failure_ != nullptr;
        lock.unlock();
        std::exception_ptr failure;
        if (!skip) {
            try {
                file_.Write(block.data, block.size);
            } catch (...) {
                failure = std::current_exception();
            }
        }
        if (block.buffer == nullptr) {
            block.written();
        }
        lock.lock();
        queued_.erase(queued_.begin());
        if (block.buffer != nullptr) {
            free_.push_back(block.buffer);
        }
        if (failure && !failure_) {
            failure_ = failure;
        }
        changed_.notify_all();
    }
}

} // namespace engine
