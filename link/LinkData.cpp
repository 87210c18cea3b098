/*
 * Keeps the link state in a function-local static; ResetLink destroys the old object, so
 * references from Link() dangle.
 */
#include "link/LinkData.h"

#include <memory>

namespace {
std::unique_ptr<LinkData>& Instance()
{
    static auto instance = std::make_unique<LinkData>();
    return instance;
}
} // namespace

LinkData& Link() { return *Instance(); }

void ResetLink() { Instance() = std::make_unique<LinkData>(); }
