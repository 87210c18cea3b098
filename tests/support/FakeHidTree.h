#pragma once
// A sysfs tree and /dev folder in a temporary folder, with hidraw interfaces whose nodes are
// SOCK_SEQPACKET socket pairs (report boundaries kept, like hidraw). The HID layer is pointed at it
// for the fake's lifetime.
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

struct FakeHidSpec {
    uint16_t vendor = 0x0483;
    uint16_t product = 0x6909;
    uint16_t version = 0x0200;
    std::string productName = "Processor";
    std::string serial = "0001";
    std::vector<uint8_t> descriptor;  // default: 64-byte input and output reports without report IDs
    bool onUsb = true;                // off USB: texts come from HID_NAME / HID_UNIQ
    std::string hidId;                // uevent HID_ID; default from vendor and product
    bool readWrite = true;            // false: opening the node fails with EACCES
};

// Vendor-defined interface with one 64-byte input and one 64-byte output report, no report IDs.
std::vector<uint8_t> PlainDescriptor(uint8_t bytes = 64);

// Serves window-thread hand-overs until done() holds or timeoutMs pass; returns done(). The default
// is longer than any machine needs to hand a report over, however loaded: only a hang reaches it.
bool ServeUntilWithin(const std::function<bool()>& done, int timeoutMs = 30000);

class FakeHidTree {
public:
    FakeHidTree();
    ~FakeHidTree();
    FakeHidTree(const FakeHidTree&) = delete;
    FakeHidTree& operator=(const FakeHidTree&) = delete;

    // Plugs hidrawN in; returns the test's end of its node.
    int Plug(int number, const FakeHidSpec& identity = {});
    // Takes hidrawN away: sysfs entries and node removed, the node hung up.
    void Unplug(int number);
    // The test's end of hidrawN's node.
    int Peer(int number) const;
    // How often hidrawN's node was opened.
    int OpenCount(int number) const;
    // Sends one report to the device; reads one report the device wrote (empty after 2 s).
    void Send(int number, const std::vector<uint8_t>& report) const;
    std::vector<uint8_t> Receive(int number) const;
    // True once the device has taken every report sent to it off its node.
    bool Consumed(int number) const;

    const std::string& SysfsRoot() const { return sysfs_; }
    const std::string& DevRoot() const { return dev_; }

private:
    struct Node {
        int deviceEnd = -1;
        int peer = -1;
        bool readWrite = true;
        int opens = 0;
        std::string hidDir;
    };
    int Open(const std::string& path);

    std::string root_, sysfs_, dev_;
    int instance_ = 0;
    mutable std::mutex mutex_;
    std::map<int, Node> nodes_;
};
