// Runs the save fault suite and prints its figures on one line at the end.
#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "tests/game/save/faults/FaultFigures.h"

namespace {

class PrintFigures : public ::testing::Environment {
public:
    void TearDown() override { save_test::figures().print(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    eng::log::setConsoleEnabled(false);
    ::testing::AddGlobalTestEnvironment(new PrintFigures);  // gtest owns it
    return RUN_ALL_TESTS();
}
