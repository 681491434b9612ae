#pragma once
// An append-only file of JSON lines in the data folder, for the local stand-ins of outside
// services (analytics, attribution, social, signals). Appending never blocks a frame: lines go
// to a writer thread. The file is capped: past its size it is moved aside to NAME.1 (replacing
// the older one) and begun anew. A slow, full or read-only disk loses lines, never frames; the
// first failure is logged once.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace services {

class JsonLinesFile {
public:
    JsonLinesFile(std::string path, std::size_t maxBytes = 2 * 1024 * 1024);
    ~JsonLinesFile();
    JsonLinesFile(const JsonLinesFile&) = delete;
    JsonLinesFile& operator=(const JsonLinesFile&) = delete;

    /// Queues one line (without its newline). Lines beyond a backlog of 10,000 are dropped.
    void Append(std::string line);
    /// Waits until every queued line is written (tests, shutdown).
    void Flush();
    const std::string& Path() const { return path_; }

private:
    void Run();
    void Write(const std::string& line);

    std::string path_;
    std::size_t maxBytes_;
    std::mutex lock_;
    std::condition_variable wake_;
    std::deque<std::string> queue_;
    bool stopping_ = false;
    bool writing_ = false;
    bool failed_ = false;
    std::thread writer_;
};

}  // namespace services
