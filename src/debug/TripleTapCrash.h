#pragma once

#include "engine/scene/Node.h"

/// A hidden test of the crash reporter: the third quick tap reports a test exception and then throws one. The debug
/// panel's title carries it.
class TripleTapCrash : public Node {
    Q_OBJECT

public:
    static constexpr double MaxTapGap = 0.3;

    /// A press on the element; the third quick one throws.
    void OnPointerDown();
    /// A press from the template: what the third one throws goes where uncaught exceptions go.
    Q_INVOKABLE void Press();
    int Taps() const { return _taps; }

private:
    void Punch();

    qint32 _taps = 0;
    double _lastTap = -1e9;
};
