#pragma once
// The binding of parameter slots to controls: the primary and secondary control of every slot of
// the shown image, the arrays of single controls that other units address by channel, and the edit
// that keys, the wheel and step buttons act on. The windows' binding fills it once at start-up;
// the engine, the refresh and the windows' handlers read it. Touched by the window thread only.
#include "model/ParamImages.h"

namespace ui {
class TControl;
}

constexpr int EqChannelCount = 12;
constexpr int OutputCount = 8;

struct ControlTableSet {
    ui::TControl* PrimaryControlTable[ImageRows][ShownSlots]{};
    ui::TControl* SecondaryControlTable[ImageRows][ShownSlots]{};
    // The main window's hidden placeholder edit: entries that refer to it count as unbound.
    ui::TControl* Example = nullptr;
    // The edit that keys, the wheel and step buttons act on; Example (or nullptr) when none.
    ui::TControl* ActiveEdit = nullptr;

    ui::TControl* EqChannelLabels[EqChannelCount]{};     // channels 1 to 12
    ui::TControl* LevelMeters[EqChannelCount]{};         // channels 1 to 12
    ui::TControl* RoutingPoints[4][9]{};                 // [i][0] input points, [0][1..8] output points
    ui::TControl* LimiterOutputButtons[OutputCount]{};
    ui::TControl* CrossoverGroups[OutputCount]{};
    ui::TControl* CrossoverVisibilityBoxes[OutputCount]{};
    ui::TControl* OutputNameEdits[OutputCount]{};
};

// The one instance. Tests put a fresh one in place with ResetControlTables().
ControlTableSet& ControlTables();
void ResetControlTables();

// Whether a control stands for no control: nullptr or the placeholder Example.
bool IsPlaceholder(const ui::TControl* control);

// The control bound to a code, or nullptr for an empty or placeholder entry and for a code outside
// the shown image.
ui::TControl* PrimaryControl(ParamCode code);
ui::TControl* SecondaryControl(ParamCode code);

// Makes edit the ActiveEdit. An edit that was not active already gets its own last good text in
// LastEditText (LastGoodText), so that emptying it brings back its own value, not another edit's,
// and a refused text pasted in before a key made it active is not taken for a good one.
void SetActiveEdit(ui::TControl* edit);
