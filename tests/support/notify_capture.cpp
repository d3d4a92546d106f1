#include "tests/support/notify_capture.h"

#include "core/engine/notify.h"

namespace testing_support {

namespace {

NotifyCapture* activeCapture = nullptr;

} // namespace

NotifyCapture::NotifyCapture()
{
    activeCapture = this;
    SetNotifyHook(&NotifyCapture::Record);
}

NotifyCapture::~NotifyCapture()
{
    SetNotifyHook(nullptr);
    activeCapture = nullptr;
}

void NotifyCapture::Record(const char* message)
{
    if (activeCapture)
        activeCapture->messages_.emplace_back(message ? message : "");
}

} // namespace testing_support
