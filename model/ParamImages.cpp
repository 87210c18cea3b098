#include "model/ParamImages.h"

#include <memory>

namespace {
std::unique_ptr<ParamModel>& Instance()
{
    static auto instance = std::make_unique<ParamModel>();
    return instance;
}
} // namespace

ParamModel& Model() { return *Instance(); }

void ResetModel() { Instance() = std::make_unique<ParamModel>(); }
