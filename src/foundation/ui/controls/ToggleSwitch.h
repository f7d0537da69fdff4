#pragma once

#include "engine/input/PointerArea.h"
#include "engine/scene/Node.h"

/// An on and off switch that flips as a finger goes down on it, showing one item when on and another when off.
class ToggleSwitch : public Node {
    Q_OBJECT
    Q_PROPERTY(PointerArea* area MEMBER _area REQUIRED)
    Q_PROPERTY(bool isToggled READ IsToggled WRITE SetIsToggled NOTIFY isToggledChanged)
    Q_PROPERTY(QQuickItem* onObject MEMBER _onObject)
    Q_PROPERTY(QQuickItem* offObject MEMBER _offObject)

public:
    bool IsToggled() const { return _isToggled; }
    void SetIsToggled(bool toggled);

signals:
    void isToggledChanged();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void Refresh();

    QPointer<PointerArea> _area;
    bool _isToggled = false;
    QPointer<QQuickItem> _onObject;
    QPointer<QQuickItem> _offObject;
};
