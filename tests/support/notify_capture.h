// Records what the core tells the user while it exists, and restores
// standard-error output afterwards. One capture at a time.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

class NotifyCapture {
public:
    NotifyCapture();
    ~NotifyCapture();
    NotifyCapture(const NotifyCapture&) = delete;
    NotifyCapture& operator=(const NotifyCapture&) = delete;

    const std::vector<std::string>& Messages() const { return messages_; }

private:
    static void Record(const char* message);
    std::vector<std::string> messages_;
};

} // namespace testing_support
