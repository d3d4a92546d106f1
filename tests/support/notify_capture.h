// Records what the core tells the user while it exists, and puts back the
// hook installed before it afterwards.
#pragma once

#include "core/engine/notify.h"

#include <string>
#include <vector>

namespace testing_support {

class NotifyCapture : public NotifyHook {
public:
    NotifyCapture() : scoped_(*this) {}
    NotifyCapture(const NotifyCapture&) = delete;
    NotifyCapture& operator=(const NotifyCapture&) = delete;

    void Show(const char* message) override { messages_.emplace_back(message ? message : ""); }
    const std::vector<std::string>& Messages() const { return messages_; }

private:
    std::vector<std::string> messages_;
    ScopedNotifyHook scoped_;
};

} // namespace testing_support
