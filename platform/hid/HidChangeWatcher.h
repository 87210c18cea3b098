#pragma once
// A thread that reports device changes: once as soon as it starts (the first scan), then once per
// burst of hidraw notices, after DebounceMs of quiet. Notices that come while a report is being
// handled wait in the source and lead to one more report afterwards, so none is lost.
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace hid {

class ChangeSource;

class ChangeWatcher {
public:
    // notice runs on the watcher's thread; it gets the stop flag so that it can hand its work over
    // to another thread and give up when asked to stop. Source and debounce come from System().
    explicit ChangeWatcher(std::function<void(const std::atomic<bool>& stopping)> notice);
    ~ChangeWatcher();
    ChangeWatcher(const ChangeWatcher&) = delete;
    ChangeWatcher& operator=(const ChangeWatcher&) = delete;

    // Sets the stop flag and wakes the thread; Join then waits for it.
    void RequestStop();
    void Join();

private:
    void Run();
    bool Wait(int timeoutMs, bool& changed);

    std::function<void(const std::atomic<bool>&)> notice_;
    std::unique_ptr<ChangeSource> source_;
    int debounceMs_;
    int stopFd_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

} // namespace hid
