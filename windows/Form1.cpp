// The main window's controls and their places. The strips of the inputs and outputs sit beside
// the routing matrix, each row level with its routing point; the level meters stand below them.
#include "windows/Form1.h"

#include "windows/Form1Build.h"
#include "windows/Layout.h"

#include "graphs/Routing.h"
#include "link/LinkData.h"
#include "model/ParamImages.h"

MainWindowState& MainState()
{
    static MainWindowState state;
    return state;
}

void ResetMainState() { MainState() = MainWindowState{}; }

std::string MainCaptionText()
{
    const MainWindowState& s = MainState();
    return s.ModelText + s.ConfigText + s.PresetText;
}

TForm1::TForm1(ui::TComponent* owner) : ui::TForm(owner)
{
    SetName("Form1");
    SetBorderStyle(ui::bsSingle);
    SetPosition(ui::poScreenCenter);
    SetKeyPreview(true);
    SetClientSize(form1::ClientWidth, form1::ClientHeight);
    CreateInputStrips();
    CreateRouting();
    CreateOutputStrips();
    CreateMeters();
    CreateStatusControls();
    CreateHiddenHolders();
    CreateMenus();
    ConnectEditorButtons();
    ConnectChannelHandlers();
    OnShow = [this](ui::TObject*) { FormShow(); };
    FormCreate();
}

void TForm1::FormCreate()
{
    MainWindowState& state = MainState();
    state.HighlightedPoint = ExampleStaticText1;
    state.RouteDragState = 0;
    Routing().RoutingSelection = 0;
}

void TForm1::FormShow()
{
    SetCaption(MainCaptionText());
}

void TForm1::OpenWindow(ui::TForm* form)
{
    if (form)
        form->Show();
}

void TForm1::In2Out4ItemBtnClick(ui::TObject* Sender)
{
    if (Link().LinkState == lsLinked)
        return;
    auto* item = dynamic_cast<ui::TMenuItem*>(Sender);
    if (!item)
        return;
    Model().DevParams[0][SysIoConfig] = item->Tag();
    ApplyModelLayout(item->Tag());
}
