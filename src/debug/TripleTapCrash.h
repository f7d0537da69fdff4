#pragma once

#include "engine/scene/Node.h"

/// A hidden test of the crash reporter: the third quick tap reports a test exception and then throws one.
class TripleTapCrash : public Node {
    Q_OBJECT

public:
    static constexpr double MaxTapGap = 0.3;

    Q_INVOKABLE void OnPointerDown();
    int Taps() const { return _taps; }

private:
    void Punch();

    qint32 _taps = 0;
    double _lastTap = -1e9;
};
