#pragma once

#include "engine/core/Curve.h"
#include "engine/input/PointerArea.h"
#include "engine/scene/Node.h"

/// Shrinks its target while pressed and lets it spring back on release, along a curve: curve(1) is the resting
/// scale, curve(0) the pressed one. A release anywhere counts, also off the button.
class ButtonScaler : public Node {
    Q_OBJECT
    Q_PROPERTY(PointerArea* area MEMBER _area REQUIRED)
    /// What scales; the parent when none is given.
    Q_PROPERTY(QQuickItem* target MEMBER _target)
    /// Key frames as [time, value] pairs or {time, value, inTangent, outTangent}.
    Q_PROPERTY(QVariantList animCurve WRITE SetAnimCurve READ AnimCurve)
    Q_PROPERTY(double animTime MEMBER _animTime)

public:
    void SetAnimCurve(const QVariantList& keys);
    QVariantList AnimCurve() const { return _curveKeys; }
    bool IsScaled() const { return _scaled; }

    Curve _animCurve = Curve::Linear(0, 0.92f, 1, 1);
    double _animTime = 1;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    void PointerDown();
    void PointerUp();
    Routine Scale(bool up);
    void SetScale(double scale);
    QQuickItem* Target() const;

    QPointer<PointerArea> _area;
    QPointer<QQuickItem> _target;
    QVariantList _curveKeys;
    RoutineHandle _routine;
    bool _scaled = false;
};
