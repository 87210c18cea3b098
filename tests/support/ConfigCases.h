#pragma once
// The four input/output configurations as the windows must show them: channels present, the heights
// of the inputs and outputs boxes, the menu item carrying the mark, and the English name.
#include "model/ParamImages.h"

#include <ostream>

struct ConfigCase {
    int config;
    int inputs;
    int outputs;
    int inputsHeight;
    int outputsHeight;
    const char* markedItem;
    const char* name;
};

inline const ConfigCase Configs[] = {
    {IoConfig2x4, 2, 4, 80, 140, "In2Out4ItemBtn", "2 In 4 Out"},
    {IoConfig2x6, 2, 6, 80, 205, "In2Out6ItemBtn", "2 In 6 Out"},
    {IoConfig3x6, 3, 6, 105, 205, "In3Out6ItemBtn", "3 In 6 Out"},
    {IoConfig4x8, 4, 8, 148, 267, "In4Out8ItemBtn", "4 In 8 Out"},
};

inline void PrintTo(const ConfigCase& c, std::ostream* os) { *os << c.name; }
