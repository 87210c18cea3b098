#pragma once
// Hand-over of a call from a worker thread to the window thread.
//
// Workers (a serial port's event thread, a HID device's read thread) never touch window state
// themselves: they hand a call to the window thread and wait until it has run. The window thread
// runs waiting calls from its event loop (through the wake-up hook) and while it waits for a worker
// to end (ServeUntil), so a worker blocked in a hand-over can always finish.
#include <atomic>
#include <functional>

namespace ui {

// Marks the calling thread as the window thread (the program's main thread, or a test's).
void SetWindowThread();
bool IsWindowThread();

// Called (from any thread) whenever a call is waiting; the event loop uses it to schedule
// ServeHandovers. Without a hook, calls wait until the window thread serves them explicitly.
void SetHandoverWakeup(std::function<void()> wake);

// Worker side: runs fn on the window thread and waits for it. On the window thread itself fn runs at
// once. Returns false, without running fn, when cancel is (or becomes) true before the window thread
// takes the call up; a call already running is waited for. An exception thrown by fn is rethrown here,
// in the worker.
bool Synchronize(const std::function<void()>& fn, const std::atomic<bool>& cancel);

// Wakes every waiting worker so it sees its cancel flag; call after setting one.
void WakeWaiters();

// Window thread: runs every call waiting now. Returns how many ran.
int ServeHandovers();

// Window thread: serves hand-overs until done() is true (for example, until a worker has ended).
void ServeUntil(const std::function<bool()>& done);

} // namespace ui
