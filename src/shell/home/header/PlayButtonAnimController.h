#pragma once

#include "engine/scene/Node.h"

/// Makes the play button wiggle for attention after a while with nothing on top of the home screen: every 30 s,
/// or every 5 s for a player still at the first level. It asks twice, then rests until it is armed again: home shown,
/// or the last popup or slide closed.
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
    static constexpr int PlaysLeftAlone = 2;

    void Arm();
    Routine Animate(double wait);

    QPointer<Node> _anim;
    QString _animClip = "Attention";
    double _timeToWaitLevelOne = 5;
    double _timeToWait = 30;
    RoutineHandle _animateRoutine;
    int _playsLeftAlone = 0;
};
