#pragma once
// The fixture lives with the control libraries' tests; window tests include it from here too.
#include "tests/controls/FrControlFixture.h"
