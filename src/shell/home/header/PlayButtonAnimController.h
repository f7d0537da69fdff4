#pragma once

#include "engine/scene/Node.h"

/// Makes the play button wiggle for attention after a while with nothing on top of the home screen: every 30 s,
/// or every 5 s for a player still at the first level.
class PlayButtonAnimController : public Node {
    Q_OBJECT
    /// The node whose clip is played.
    Q_PROPERTY(Node* anim MEMBER _anim REQUIRED)
    Q_PROPERTY(QString animClip MEMBER _animClip)
    Q_PROPERTY(double timeToWaitLevelOne MEMBER _timeToWaitLevelOne)
    Q_PROPERTY(double timeToWait MEMBER _timeToWait)

public:
    void StartAnim();
    void StopAnim();
    bool Waiting() const { return _animateRoutine.IsRunning(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Animate(double wait);

    QPointer<Node> _anim;
    QString _animClip = "Attention";
    double _timeToWaitLevelOne = 5;
    double _timeToWait = 30;
    RoutineHandle _animateRoutine;
};
