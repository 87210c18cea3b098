/*
 * Builds a small stay-on-top dialog with a status text, a transport name, a progress bar and a
 * wait notice, all created once in the constructor. ShowProgress refreshes the text and the bar
 * before showing the window, and HideProgress sets a last percent and hides it, so the same window
 * serves again. The notice keeps its other language in its Hint.
 */
#include "windows/Form4.h"

#include "windows/Form1Build.h"
#include "windows/FramedLabels.h"

using form1::Place;

namespace {

constexpr ui::TColor StatusColour = 11053224;
constexpr ui::TColor BarColour = 33023;
constexpr ui::TColor PaneColour = 5855577;
constexpr ui::TColor PaneFrameColour = 3355443;

} // namespace

TForm4::TForm4(ui::TComponent* owner) : ui::TForm(owner)
{
    SetName("Form4");
    SetCaption("Device Staus");
    SetBorderStyle(ui::bsDialog);
    SetFormStyle(ui::fsStayOnTop);
    SetPosition(ui::poMainFormCenter);
    SetClientSize(313, 90);
    SetColor(StatusColour);

    LinkLabel = Place<ui::TLabel>(this, this, "LinkLabel", 12, 8, 200, 16);
    LinkLabel->SetTransparent(true);
    LinkLabel->SetCaption("设备未连接");
    LinkDeviceLaber = PlaceLabel(this, this, "LinkDeviceLaber", 224, 6, 76, 18);
    LinkDeviceLaber->SetAutoSize(false);
    LinkDeviceLaber->SetAlignment(ui::taCenter);
    LinkDeviceLaber->SetCaption("USB");
    FrProgressStatus1 = Place<TFrProgressStatus>(this, this, "FrProgressStatus1", 24, 30, 265, 20);
    FrProgressStatus1->SetBarStyle(bsLED);
    FrProgressStatus1->SetBarColor(BarColour);
    FrProgressStatus1->SetBarColorStop(BarColour);
    FrProgressStatus1->SetBackColor(PaneColour);
    FrProgressStatus1->SetFillColor(PaneColour);
    FrProgressStatus1->SetColor(PaneColour);
    FrProgressStatus1->SetFlatColor(PaneFrameColour);
    FrProgressStatus1->SetParentFillColor(false);
    FrProgressStatus1->SetTransparent(false);
    FrProgressStatus1->SetPercent(50);
    Label1 = Place<ui::TLabel>(this, this, "Label1", 12, 58, 290, 28);
    // A fixed size gives the word wrap a width of 290 to break the notice at.
    Label1->SetAutoSize(false);
    Label1->SetWordWrap(true);
    Label1->SetTransparent(true);
    Label1->SetCaption("请稍等,可能需要几秒钟才能完成操作！");
    Label1->SetHint("Please wait a moment, also need a few seconds to complete\n");
}

void TForm4::ShowProgress(const std::string& text, int percent)
{
    LinkLabel->SetCaption(text);
    // The cast wraps values outside 0 to 65535, -1 becoming 65535, so callers must pass a real
    // percentage.
    FrProgressStatus1->SetPercent(uint16_t(percent));
    Show();
}

void TForm4::HideProgress(int percent)
{
    FrProgressStatus1->SetPercent(uint16_t(percent));
    Hide();
}

// Exchanges Caption and Hint without a check, so a second call restores the first state and an
// empty Hint would blank the notice.
void TForm4::SwapLanguage()
{
    const std::string hint = Label1->Hint();
    Label1->SetHint(Label1->Caption());
    Label1->SetCaption(hint);
}
