#pragma once

#include "engine/scene/Node.h"

/// Clicks forwards or backwards when its button is clicked.
class ButtonAudioScript : public Node {
    Q_OBJECT
    /// A kit button; the one it sits in when none is given.
    Q_PROPERTY(QQuickItem* btn MEMBER btn)
    Q_PROPERTY(bool isForwards MEMBER _isForwards)

public:
    QPointer<QQuickItem> btn;
    bool _isForwards = true;

protected:
    void OnStart() override;
};
