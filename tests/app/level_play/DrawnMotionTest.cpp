// Bodies are drawn between their last two physics steps. Frames come every 16.7 ms and steps
// every 20 ms, so every sixth frame has no step: the running player's transform stands still
// there, yet the picture shows it further on, and the camera with it.

#include <glm/geometric.hpp>

#include "core/DrawList.h"
#include "tests/shipped/PlayPhaseFixture.h"

class DrawnMotionTest : public PlayPhaseFixture {
protected:
    glm::vec3 drawnPlayer() {
        const std::string path = model().CurrentPlayer->path();
        for (const DrawFigure& figure : engine->drawList().figures) {
            if (figure.object == path) return glm::vec3(figure.world[3]);
        }
        ADD_FAILURE() << path << " is not drawn";
        return glm::vec3(0.0f);
    }
    glm::vec3 drawnCamera() { return engine->drawList().camera.value().position; }
};

TEST_F(DrawnMotionTest, ARunningPlayerAndItsCameraAreDrawnFurtherOnEveryFrame) {
    enterLevel(0, 0);
    startPlay();
    input.setMove({1.0f, 0.0f});
    runSeconds(0.4);  // up to speed
    const GameObject& player = *model().CurrentPlayer;
    glm::vec3 at = player.transform().position();
    glm::vec3 drawn = drawnPlayer();
    glm::vec3 camera = drawnCamera();
    int framesWithoutStep = 0;
    for (int frame = 0; frame < 24; ++frame) {
        frames(1);
        if (player.transform().position() == at) ++framesWithoutStep;
        at = player.transform().position();
        EXPECT_GT(drawnPlayer().x - drawn.x, 0.02f) << "frame " << frame;
        EXPECT_GT(drawnCamera().x - camera.x, 0.02f) << "frame " << frame;
        EXPECT_LT(glm::distance(drawnPlayer(), at), 0.2f) << "never more than a step behind";
        drawn = drawnPlayer();
        camera = drawnCamera();
    }
    EXPECT_GE(framesWithoutStep, 3) << "the frames without a physics step are the ones that count";
}
