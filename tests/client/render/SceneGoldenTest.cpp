// The composed map view from the generated art, pixel for pixel: tile layers, characters and their names.
#include "client/render/modText.h"
#include "tests/client/render/ComposedScene.h"
#include "tests/support/Golden.h"

#include <cstdlib>
#include <gtest/gtest.h>

using namespace velmora;

TEST(ComposedScene, MatchesTheGoldenImage)
{
    setenv("VELMORA_SOURCE_DIR", VELMORA_RENDER_TEST_SOURCE_DIR, 0); // kept when the harness set it
    auto sheets = test::loadSceneSheets(test::builtProgramFolder());
    ASSERT_TRUE(sheets) << "the art generator did not write packs 0 and 6";
    const test::Scene scene = test::buildScene(*sheets);
    EXPECT_EQ(scene.names.size(), 20u);

    SelectGameFont(0);
    platform::draw::Surface backBuffer(512, 384);
    test::composeScene(backBuffer, scene);
    EXPECT_TRUE(test::matchesGoldenImage(test::sourcePath("tests/client/render/golden/scene.png"), backBuffer.image()));
}
