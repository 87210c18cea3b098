// The delay window's distances: how far sound travels during each delay at the temperature shown.
#include "windows/Form6.h"

#include "model/TextHelpers.h"
#include "model/ValueKinds.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

constexpr double SoundSpeedAtZero = 331.0;  // m/s at 0 °C
constexpr double AbsoluteZero = -273.0;     // °C, where the speed of sound falls to 0
constexpr double MetresPerFoot = 0.3048;

// The number in a text, ignoring everything but "-", "." and the digits; a text that holds no
// number (empty, "-", "1.2.3", too many digits) counts as 0.
double NumberIn(const std::string& text)
{
    const std::string kept = KeepNumeric(text);
    double v = 0;
    const char* end = kept.data() + kept.size();
    const auto result = std::from_chars(kept.data(), end, v);
    return result.ec == std::errc() && result.ptr == end ? v : 0;
}

} // namespace

void TForm6::UpdateDistances()
{
    const double t = NumberIn(TempEdit->Text());
    const bool fahrenheit = RadioButton2->Checked();
    TempEdit->SetText(FormatFixed(t, 1) + (fahrenheit ? "F" : "C"));
    const double celsius = fahrenheit ? (t - 32) / 1.8 : t;
    // Below absolute zero sound does not travel (and the root is not taken of a negative number).
    const double metresPerMs = std::sqrt(std::max(0.0, celsius / -AbsoluteZero + 1)) * SoundSpeedAtZero / 1000;

    const struct {
        TFrEdit *delay, *metres, *feet;
    } rows[] = {{Mus1DelayEdit, InDelayEdit_m1, InDelayEdit_ft1}, {Mus2DelayEdit, InDelayEdit_m2, InDelayEdit_ft2},
                {Mus3DelayEdit, InDelayEdit_m3, InDelayEdit_ft3}, {Mus4DelayEdit, InDelayEdit_m4, InDelayEdit_ft4},
                {Chn1DelayEdit, DelayEdit_m1, DelayEdit_ft1},     {Chn2DelayEdit, DelayEdit_m2, DelayEdit_ft2},
                {Chn3DelayEdit, DelayEdit_m3, DelayEdit_ft3},     {Chn4DelayEdit, DelayEdit_m4, DelayEdit_ft4},
                {Chn5DelayEdit, DelayEdit_m5, DelayEdit_ft5},     {Chn6DelayEdit, DelayEdit_m6, DelayEdit_ft6},
                {Chn7DelayEdit, DelayEdit_m7, DelayEdit_ft7},     {Chn8DelayEdit, DelayEdit_m8, DelayEdit_ft8}};
    for (const auto& row : rows) {
        const double metres = NumberIn(row.delay->Text()) * metresPerMs;
        row.metres->SetText(FormatFixed(metres, 2) + "m");
        row.feet->SetText(FormatFixed(metres / MetresPerFoot, 2) + "ft");
    }
}

void TForm6::RadioButton1Click(ui::TObject*)
{
    const double t = NumberIn(TempEdit->Text());
    if (RadioButton2->Checked())
        TempEdit->SetText(FormatFixed(1.8 * t + 32, 1) + "F");
    else
        TempEdit->SetText(FormatFixed((t - 32) / 1.8, 1) + "C");
    UpdateDistances();
}
