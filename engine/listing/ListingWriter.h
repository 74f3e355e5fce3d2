// SPDX-License-Identifier: MIT
#pragma once

#include "common/core/File.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// The file that the listing pass writes: filled in large buffers by the pass, written out by a
// thread of its own, so that the kernel's copying into the file runs beside the parsing instead
// of after it. The bytes reach the file in the order they were put, and memory stays at a few
// buffers however long the file grows. Bytes kept elsewhere (the lines of a listing piece) are
// queued in place with PutShared, in their order among the rest, and written without a copy.
//
//   ListingWriter out(path);          // creates or truncates the file; throws FileCreateError
//   char* w = out.Reserve(40);        // room for 40 bytes (and a few spare for wide stores)
//   ... write at w ...
//   out.Commit(w);
//   out.Put(longText);                // any length
//   out.Close();                      // everything written and the file closed; throws on error
//
// When the writer is destroyed without Close (an exception ended the pass), what was put so
// far is still written before the file is closed, and nothing is thrown.
namespace engine {

class ListingWriter {
public:
    // Bytes that may be written beyond a reservation (room for fixed-width copies).
    static constexpr std::size_t Spare = 64;
    // The largest reservation.
    static constexpr std::size_t MaxReserve = std::size_t{64} << 10;

    explicit ListingWriter(const std::string& path);
    ~ListingWriter();
    ListingWriter(const ListingWriter&) = delete;
    ListingWriter& operator=(const ListingWriter&) = delete;

    // Room for at least n (at most MaxReserve) bytes, and Spare bytes after them.
    char* Reserve(std::size_t n) {
        if (BufferSize - used_ < n) {
            Hand();
        }
        return current_ + used_;
    }
    // The bytes up to end (within the last reservation) are part of the file.
    void Commit(const char* end) { used_ = static_cast<std::size_t>(end - current_); }
    // Appends text of any length.
    void Put(std::string_view s);
    // Appends bytes that the caller keeps unchanged until the thread calls written() (on its
    // own thread, once they are written, or skipped after a failed write). Throws
    // FileCreateError when a write failed before.
    void PutShared(std::string_view bytes, std::function<void()> written);
    // Waits until the thread has written (or skipped) everything queued so far.
    void Drain();
    // Writes everything, ends the thread and closes the file; throws FileCreateError when a
    // write or the close fails.
    void Close();

private:
    static constexpr std::size_t BufferSize = std::size_t{256} << 10;
    static constexpr std::size_t BufferCount = 8;

    struct Block {
        const char* data;
        std::size_t size;
        char* buffer;                  // one of the writer's buffers, or nullptr for shared bytes
        std::function<void()> written; // for shared bytes
    };

    // Passes the current buffer to the thread and takes a free one (waits for one if all are
    // queued); throws when the thread found the file unwritable.
    void Hand();
    // Queues the current buffer for the thread and takes a free one, waiting for it if need be.
    void QueueCurrent(std::unique_lock<std::mutex>& lock);
    // Passes the rest and waits for the thread to write everything (or to fail).
    void Finish();
    void Run();

    platform::File file_;
    std::vector<std::unique_ptr<char[]>> storage_;
    char* current_ = nullptr;
    std::size_t used_ = 0;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Block> queued_; // oldest first
    std::vector<char*> free_;
    bool ending_ = false;
    std::exception_ptr failure_; // the first failed write
    std::thread thread_;
};

} // namespace engine
