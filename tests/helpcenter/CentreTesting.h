#pragma once

#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "helpcenter/BrennCenter.h"
#include "support/Testing.h"

/// The centre's template on the stage, as the game puts it there.
inline BrennCenterTool::BrennCenter& PlaceCentre()
{
    if (!Stage::Root())
        Stage::Open(QSize(375, 667));
    auto* centre = Templates::Create<BrennCenterTool::BrennCenter>(BrennCenterTool::BrennCenter::TemplateName,
                                                                   Stage::At(Layer::Overlay));
    RunFrames(2);
    return *centre;
}
