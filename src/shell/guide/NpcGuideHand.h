#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "foundation/ui/layout/TagToPositionAdjuster.h"

/// The guide's pointing hand, which shows a gesture. Its template plays "GuideHandAppear", "GuideHandDisappear",
/// "GuideHandClick" and "GuideHandReorder".
class NpcGuideHand : public Node {
    Q_OBJECT
    Q_PROPERTY(TagToPositionAdjuster* adjuster MEMBER _adjuster REQUIRED)

public:
    void Appear(const QString& appearOnTag);
    void Appear(double x, double y);
    void Disappear();
    void Click();
    void Reorder();
    void GoToPos(double x, double y, double seconds);
    bool IsShown() const { return _handActive; }

private:
    QPointer<TagToPositionAdjuster> _adjuster;
    bool _handActive = false;
    Tween _move;
};
