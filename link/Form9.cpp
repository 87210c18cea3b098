// The communication window's creation, its bilingual texts, and the link status display.
#include "link/Form9.h"

#include "link/HidDeviceLink.h"
#include "model/ModelHooks.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Timer.h"

#include <algorithm>

namespace {

// Returns a reference so that the constructor and destructor can set the pointer. It does not own
// the form.
TForm9*& Instance()
{
    static TForm9* instance = nullptr;
    return instance;
}

constexpr uint32_t OfflineGrey = LinkRgb(160, 160, 164);
constexpr uint32_t Green = LinkRgb(0, 128, 0);
constexpr uint32_t DoneGreen = LinkRgb(0, 160, 0);
constexpr uint32_t Red = LinkRgb(255, 0, 0);
constexpr uint32_t Yellow = LinkRgb(255, 255, 0);
constexpr uint32_t BrightGreen = LinkRgb(0, 255, 0);

} // namespace

// Windows points into standIns_, which the form owns, and is set before the other steps. Creating
// a second form takes over both Instance and the model hooks; the destructor allows for that.
TForm9::TForm9(ui::TComponent* owner) : ui::TForm(owner), standIns_(std::make_unique<StandInLinkWindows>())
{
    Windows = standIns_.get();
    CreateControls();
    CreateTimers();
    ConnectTransports();
    Instance() = this;
    ConnectModelHooks();
}

// Each row ties a timer member to its interval and handler. The timers start disabled and are
// switched on by the link code. timers_ owns them, and the public members are plain pointers that
// stay valid because moving a unique_ptr does not move its object.
void TForm9::CreateTimers()
{
    const struct {
        ui::TTimer** timer;
        int interval;
        void (TForm9::*handler)();
    } timers[] = {
        {&Timer1, 800, &TForm9::Timer1Timer},
        {&Timer2, 50, &TForm9::Timer2Timer},
        {&HoldTimer, 20, &TForm9::HoldTimerTimer},
        {&Timer3, 50, &TForm9::Timer3Timer},
    };
    for (const auto& t : timers) {
        auto timer = std::make_unique<ui::TTimer>();
        timer->SetEnabled(false);
        timer->SetInterval(t.interval);
        // The handler is captured by value because the table is a local that is gone by the time a
        // timer fires.
        timer->OnTimer = [this, handler = t.handler](ui::TObject*) { (this->*handler)(); };
        *t.timer = timer.get();
        timers_.push_back(std::move(timer));
    }
}

TForm9::~TForm9()
{
    // The device list first: it stops the read threads of the devices handed out, which are then
    // checked in without being listed again.
    hidCtl_.reset();
    ForgetDevices();
    serialPort_.reset();
    // If a newer form has registered itself, the hooks are that form's and must stay.
    if (Instance() != this)
        return;
    Instance() = nullptr;
    // Three of the hooks capture this, so leaving them set would let the model call into a
    // destroyed form.
    ModelHooks& hooks = ModelHook();
    hooks.ParamChanged = nullptr;
    hooks.LinkState = nullptr;
    hooks.SetBlockSize = nullptr;
    hooks.StartWriteAll = nullptr;
    hooks.StartImageWrite = nullptr;
}

// The model reaches the link through its hooks: the parameter-change entry, the link state, the
// preset-memory block size and the two transfers started by the preset files.
void TForm9::ConnectModelHooks()
{
    ModelHooks& hooks = ModelHook();
    hooks.ParamChanged = [this](int32_t code, int32_t value) { ParamChanged(code, value); };
    hooks.LinkState = [] { return static_cast<int>(Link().LinkState); };
    hooks.SetBlockSize = [](int32_t blockSize, int32_t piecesPerBlock) {
        Link().BlockSize = blockSize;
        Link().PiecesPerBlock = piecesPerBlock;
    };
    hooks.StartWriteAll = [this] { LinkEvent(leWriteAll); };
    hooks.StartImageWrite = [this] { LinkEvent(leImageWrite); };
}

TForm9* Form9() { return Instance(); }

// Language 1 selects Chinese; every other value gives English.
std::string TForm9::Text(const std::string& english, const std::string& chinese)
{
    return Windows->Language() == 1 ? chinese : english;
}

void TForm9::SetBilingualText(LinkLabelView& label, const std::string& english, const std::string& chinese)
{
    const bool chineseShown = Windows->Language() == 1;
    label.SetCaption(chineseShown ? chinese : english);
    label.SetHint(chineseShown ? english : chinese);
}

void TForm9::LinkMessage(const std::string& english, const std::string& chinese)
{
    ui::Dialogs().MessageBox(Text("Confirm", "提示"), Text(english, chinese));
}

// A false argument leaves that timer as it is, running or not. LinkEvent passes false for service
// on leDisconnected, so HoldTimer is not stopped by that call.
void TForm9::StopTimers(bool link, bool params, bool image, bool service)
{
    if (link)
        Timer1->SetEnabled(false);
    if (params)
        Timer2->SetEnabled(false);
    if (image)
        Timer3->SetEnabled(false);
    if (service)
        HoldTimer->SetEnabled(false);
}

// Without a form the call has no effect, not even on the link state. Percent is clamped first, so
// 120 becomes 100 and -5 becomes 0. An unknown kind changes nothing more.
void ShowLinkStatus(int kind, const std::string& text, int percent)
{
    TForm9* form = Form9();
    if (!form)
        return;
    LinkWindows& windows = *form->Windows;
    LinkLabelView& label = windows.LinkLabel();
    LinkData& link = Link();
    percent = std::clamp(percent, 0, 100);
    switch (kind) {
    case lskOffline:
        label.SetColor(OfflineGrey);
        form->SetBilingualText(label, "OffLine", "离线模式");
        label.SetFontColor(Red);
        link.WaitProgress = 0;
        form->Timer2->SetEnabled(false);
        form->Timer1->SetEnabled(false);
        form->HoldTimer->SetEnabled(false);
        link.LinkState = lsOffline;
        link.ParamQueue.Clear();  // what was queued stays in the program alone
        break;
    // Shows the same caption as offline, on green instead of grey, but keeps the timers running
    // and the queued changes in place.
    case lskPresent:
        label.SetColor(Green);
        form->SetBilingualText(label, "OffLine", "离线模式");
        label.SetFontColor(Red);
        link.LinkState = lsPresent;
        link.WaitProgress = 0;
        break;
    // Busy and done leave LinkState alone; LinkEvent sets it itself around these calls. The label
    // gets the bare text, while the status window gets it with a prefix.
    case lskBusy:
        label.SetColor(Green);
        label.SetCaption(text);
        label.SetFontColor(Yellow);
        windows.ShowStatus(form->Text("Status：", "状态：") + text, percent);
        break;
    case lskDone:
        label.SetColor(DoneGreen);
        label.SetCaption(text);
        label.SetFontColor(BrightGreen);
        // HoldTimerTimer counts this up during a waited request, so clearing it makes the next one
        // start from 0.
        link.WaitProgress = 0;
        windows.HideStatus(percent);
        break;
    default:
        break;
    }
}

// Returns true when the editor may open: without a form, with the lock box at any index but 1, or
// offline. Otherwise it refuses, and the message appears only when linked; in the remaining states
// the refusal is silent.
bool CheckSecurityLock(int linkState)
{
    TForm9* form = Form9();
    if (!form || form->Windows->SysLockBoxIndex() != 1 || linkState == lsOffline)
        return true;
    if (linkState == lsLinked)
        ui::Dialogs().MessageBox("information", form->Text("System Security is Locked!", "系统安全锁已打开"));
    return false;
}
