/*
 * Scales an item along a curve while it is pressed and back when it is let go. A press runs the
 * curve from 1 to 0 and a release from 0 to 1, so the value at 1 is the resting scale, also set on
 * enabling.
 */
#include "foundation/ui/controls/ButtonScaler.h"

#include "engine/core/Clock.h"
#include "engine/scene/QmlType.h"

QML_TYPE(ButtonScaler)

void ButtonScaler::SetAnimCurve(const QVariantList& keys)
{
    _curveKeys = keys;
    _animCurve.keys.clear();
    for (const QVariant& key : keys) {
        Keyframe frame;
        // A key is either a map with tangents or a plain pair of time and value; missing numbers
        // read as 0.
        if (key.typeId() == QMetaType::QVariantMap) {
            const QVariantMap map = key.toMap();
            frame = {map.value("time").toFloat(), map.value("value").toFloat(), map.value("inTangent").toFloat(),
                     map.value("outTangent").toFloat()};
        } else {
            const QVariantList pair = key.toList();
            frame = {pair.value(0).toFloat(), pair.value(1).toFloat()};
        }
        _animCurve.keys.append(frame);
    }
}

QQuickItem* ButtonScaler::Target() const
{
    return _target ? _target.data() : parentItem();
}

void ButtonScaler::SetScale(double scale)
{
    if (QQuickItem* target = Target())
        target->setScale(scale);
}

void ButtonScaler::OnCreate()
{
    if (_area)
        connect(_area, &PointerArea::pressedChanged, this, [this] {
            if (_area->IsPressed())
                PointerDown();
            else if (_scaled)
                PointerUp();
        });
}

void ButtonScaler::OnEnable()
{
    SetScale(_animCurve.Evaluate(1));
}

void ButtonScaler::OnUpdate()
{
    // A press that ends where the area does not see it still lets go.
    if (_scaled && (!_area || !_area->IsPressed()))
        PointerUp();
}

void ButtonScaler::PointerDown()
{
    // Two routines at once would fight over the scale.
    _routine.Stop();
    _scaled = true;
    _routine = StartRoutine(Scale(false));
}

void ButtonScaler::PointerUp()
{
    _routine.Stop();
    // Cleared so that the signal and OnUpdate do not both release one press.
    _scaled = false;
    _routine = StartRoutine(Scale(true));
}

Routine ButtonScaler::Scale(bool up)
{
    SetScale(_animCurve.Evaluate(up ? 0 : 1));
    double timer = 0;
    while (timer < _animTime) {
        co_await NextFrame();
        timer += Clock::DeltaTime();
        // Capped so that a long frame cannot overshoot the curve's end: a quarter into a press,
        // the curve is read at 0.75.
        const double share = std::min(1.0, timer / _animTime);
        SetScale(_animCurve.Evaluate(float(up ? share : 1 - share)));
    }
    SetScale(_animCurve.Evaluate(up ? 1 : 0));
}
