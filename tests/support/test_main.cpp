#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

/// No test may depend on the machine's sound. The sound library probes every sound server it knows before it opens
/// any device, the loopback one included, and one that hangs would hold each test until its timeout; its null driver
/// probes nothing. Set before any test runs, so that no test has to remember it.
int main(int argc, char** argv) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
