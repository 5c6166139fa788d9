/*
 * Checks which motion a state name selects and, from the positions of single parts, that the posed
 * figure stands, falls and strides as time passes.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/FigurePose.h"

TEST(FigurePoseTest, StateNamesPickTheirMotion) {
    // An unknown name gives Idle, just as an empty one does.
    const struct {
        const char* state;
        FigureMotion motion;
    } cases[] = {
        {"", FigureMotion::Idle},         {"Idle", FigureMotion::Idle},
        {"Run", FigureMotion::Run},       {"Roll", FigureMotion::Roll},
        {"Dance2", FigureMotion::Dance},  {"Death_Fall", FigureMotion::Fall},
        {"Salute", FigureMotion::Salute}, {"LookAround", FigureMotion::LookAround},
        {"Unknown", FigureMotion::Idle},
    };
    for (const auto& [state, motion] : cases) EXPECT_EQ(motionForState(state), motion) << state;
}

// The head is the last part; its height tells standing from lying.
float headHeight(FigureMotion motion, float seconds) {
    // Column 3 of a transform is its translation, so y is the part's height.
    return poseFigure(0.8f, 1.9f, motion, seconds).back().transform[3].y;
}

TEST(FigurePoseTest, AFallingFigureEndsOnTheGroundAndARunnerMovesItsLegs) {
    EXPECT_GT(headHeight(FigureMotion::Idle, 0.0f), 1.6f);
    EXPECT_GT(headHeight(FigureMotion::Fall, 0.0f), 1.6f);
    EXPECT_LT(headHeight(FigureMotion::Fall, 2.0f), 0.4f);

    const auto leftFoot = [](float seconds) {
        // The order of the parts matters: the first one is read as the left foot.
        return poseFigure(0.8f, 1.9f, FigureMotion::Run, seconds).front().transform[3].z;
    };
    EXPECT_GT(std::abs(leftFoot(0.14f) - leftFoot(0.43f)), 0.2f) << "the stride swings the leg";
}
