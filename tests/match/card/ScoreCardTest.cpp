#include "drive/Driver.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "match/screens/card/LettaroMeterScript.h"
#include "match/screens/card/PvPChestMeter.h"
#include "match/screens/card/ScoreCardCanvasScript.h"
#include "support/Testing.h"

using MatchMain::ScoreCardCanvasScript;

TEST(ScoreCard, TheLayerStandsWithBothCardsAndBothMeters)
{
    Stage::Open(QSize(750, 1334));
    Scenes::Load("ScoreCardTest");
    RunFrames(3);
    ASSERT_NE(ScoreCardCanvasScript::getInstance(), nullptr);
    EXPECT_EQ(ScoreCardCanvasScript::getInstance()->scoreLineSprites(1).size(), 5);
    EXPECT_NE(LettaroMeterScript::getInstance(), nullptr);
    EXPECT_NE(PvPChestMeter::getInstance(), nullptr);
}
