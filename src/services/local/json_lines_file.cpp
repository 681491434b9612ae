/*
 * Moves file writing off the calling thread: Append queues a line, and the writer thread takes
 * lines one at a time, in order, and appends them to the file. One condition variable, wake_,
 * serves both the writer and Flush, hence notify_all throughout. The destructor lets the writer
 * empty the queue before joining it, so a slow disk can delay destruction.
 */
#include "services/local/json_lines_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/core/log.h"

namespace services {

// The thread starts here and uses the other members at once, so writer_ must stay the last one
// declared.
JsonLinesFile::JsonLinesFile(std::string path, std::size_t maxBytes)
    : path_(std::move(path)), maxBytes_(maxBytes), writer_([this] { Run(); }) {}

JsonLinesFile::~JsonLinesFile() {
    {
        std::lock_guard l(lock_);
        stopping_ = true;
    }
    wake_.notify_all();
    writer_.join();
}

void JsonLinesFile::Append(std::string line) {
    {
        std::lock_guard l(lock_);
        if (queue_.size() >= 10000) return;
        queue_.push_back(std::move(line));
    }
    wake_.notify_all();
}

void JsonLinesFile::Flush() {
    std::unique_lock l(lock_);
    wake_.wait(l, [this] { return queue_.empty() && !writing_; });
}

void JsonLinesFile::Run() {
    for (;;) {
        std::string line;
        {
            std::unique_lock l(lock_);
            wake_.wait(l, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;  // stopping, and everything is written
            line = std::move(queue_.front());
            queue_.pop_front();
            // Set under the same lock as the pop, so Flush cannot mistake a line still being
            // written for a finished one.
            writing_ = true;
        }
        Write(line);
        {
            std::lock_guard l(lock_);
            writing_ = false;
        }
        wake_.notify_all();
    }
}

void JsonLinesFile::Write(const std::string& line) {
    std::error_code ec;
    auto size = std::filesystem::file_size(path_, ec);
    // The 1 is the newline. With a cap of 100, a 90 byte file still takes a 9 byte line, but a 10
    // byte one moves it aside first.
    if (!ec && size + line.size() + 1 > maxBytes_) std::filesystem::rename(path_, path_ + ".1", ec);
    std::FILE* f = std::fopen(path_.c_str(), "a");
    bool ok = f && std::fwrite(line.data(), 1, line.size(), f) == line.size() && std::fputc('\n', f) != EOF;
    int err = errno;
    if (f && std::fclose(f) != 0) ok = false;
    if (!ok && !failed_) {
        failed_ = true;
        // Logged from the writer thread: the logger only formats and prints.
        engine::Log::Warning("{}: lines are being lost ({})", path_, std::strerror(err));
    }
    if (ok) failed_ = false;
}

}  // namespace services
