// Every test here may make a communication window, also without the link fixture.
#include "tests/support/LinkFixture.h"

#include <gtest/gtest.h>

namespace {

class LinkTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override { PrepareLinkWindow(); }
};

[[maybe_unused]] ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new LinkTestEnvironment);

} // namespace
