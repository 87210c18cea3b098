#pragma once
// Makes sure an (offscreen) application object exists, for tests that measure text or make widgets.
void EnsureChartTestApp();
