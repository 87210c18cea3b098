// Every communication window of these tests has a device list: it must never see the machine's
// own HID devices or follow its device changes, and its first scan waits for the test's thread,
// which is the window thread.
#include "platform/hid/HidSystem.h"
#include "platform/ui/Handover.h"

#include <gtest/gtest.h>

namespace {

class QuietDevices : public ::testing::Environment {
public:
    void SetUp() override
    {
        hid::System().SysfsRoot = "/nonexistent";
        hid::System().DevRoot = "/nonexistent";
        hid::System().ChangeSource = hid::ChangeSourceKind::None;
        ui::SetWindowThread();
    }
};

[[maybe_unused]] ::testing::Environment* const quietDevices = ::testing::AddGlobalTestEnvironment(new QuietDevices);

} // namespace
