#pragma once

#include "engine/scene/Node.h"

/// Put inside a control that has no place in the first tutorial game: `TutorialConditionalObject {
/// disableOnGameTutorial: true }`. Whenever it becomes active before that game is done, it hides the control.
class TutorialConditionalObject : public Node {
    Q_OBJECT
    Q_PROPERTY(bool disableOnGameTutorial MEMBER _disableOnGameTutorial)

protected:
    void OnEnable() override;

private:
    bool _disableOnGameTutorial = false;
};
