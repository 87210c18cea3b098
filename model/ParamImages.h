#pragma once
// The processor's parameter set as the program holds it: the device image, the shown image and the
// model state several units share. Touched by the window thread only.
#include <array>
#include <cstdint>
#include <string>

constexpr int LastChannel = 12;         // rows 0 .. LastChannel are used
constexpr int FirstOutputChannel = 5;   // rows 5 and up are outputs
constexpr int AllChannels = 20;         // a channel argument of 20 means every channel
constexpr int ImageRows = 16;
constexpr int DevSlots = 113;
constexpr int ShownSlots = 86;
constexpr int PresetNameCount = 17;
constexpr int PresetImageSize = 20601;

struct ParamModel {
    int32_t DevParams[ImageRows][DevSlots]{};
    int32_t ShownParams[ImageRows][ShownSlots]{};
    std::array<std::string, PresetNameCount> PresetNames;  // bytes as sent to / read from the processor
    std::array<uint8_t, PresetImageSize> PresetImage{};
    std::string SysPassword;
    bool EQAllPassFlags[ImageRows]{};
    int32_t LastChangedCode = 0;
    int32_t LastChangedValue = 0;
    int32_t LastDrawnCode = 0;
    int32_t LastDrawnValue = 0;
    int32_t SelectedEqChannel = 5;
    int32_t LastShownChannel = 0;
    int32_t DeviceIndex = 0;
    std::string VersionText;
    std::string DeviceIdText;
    uint8_t RefreshBusy = 0;
    int32_t SuppressChange = 0;
    std::string LastEditText;
};

// The one instance. Tests put a fresh one in place with ResetModel().
ParamModel& Model();
void ResetModel();
