// A watchdog for readers that might wait on a pipe for a writer: a test
// that would hang fails instead, in a bounded time.
#pragma once

#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace testing_support {

// Opens the pipe for writing, and closes it at once, whenever a reader is
// waiting for a writer after `patience`: each such reader then sees the
// pipe's end instead of waiting for ever. Says whether it had to.
class PipeRelease {
public:
    PipeRelease(const QString& path, std::chrono::milliseconds patience)
        : path_(QFile::encodeName(path).toStdString()), thread_([this, patience] {
              const auto deadline = std::chrono::steady_clock::now() + patience;
              while (!stop_) {
                  if (std::chrono::steady_clock::now() >= deadline) {
                      // Without a reader this fails (ENXIO) and is tried again.
                      const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
                      if (fd >= 0) {
                          ::close(fd);
                          released_ = true;
                      }
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
              }
          })
    {
    }
    ~PipeRelease()
    {
        stop_ = true;
        thread_.join();
    }
    bool released() const { return released_; }

private:
    std::string path_;
    std::atomic<bool> stop_ {false};
    std::atomic<bool> released_ {false};
    std::thread thread_;
};

} // namespace testing_support
