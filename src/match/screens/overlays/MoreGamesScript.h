/*
 * Holds the open state of a drawer as one flag, which QML reads as poppedUp, next to two items
 * that the scene must hand in and a handle for a pending routine. The click handlers can be
 * invoked from QML; HideAndActivate and HideAndDeactivate are for C++ callers.
 */
#pragma once

#include "engine/scene/Node.h"

/// The drawer that offers another game once a match is over.
class MoreGamesScript : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* showButton MEMBER _showButton REQUIRED)
    Q_PROPERTY(QQuickItem* suggestionsContainer MEMBER _suggestionsContainer REQUIRED)
    Q_PROPERTY(bool poppedUp READ PoppedUp NOTIFY changed)

public:
    explicit MoreGamesScript(QQuickItem* parent = nullptr) : Node(parent) {}

    Q_INVOKABLE void StartRandomAsyncMatchClick();
    void HideAndActivate();
    Q_INVOKABLE void ShowButtonClick();
    Q_INVOKABLE void HideButtonClick();
    void HideAndDeactivate();

    bool PoppedUp() const { return _poppedUp; }

signals:
    void changed();

private:
    // A QPointer turns null by itself when its item is deleted, so later code can test for that.
    QPointer<QQuickItem> _showButton;
    QPointer<QQuickItem> _suggestionsContainer;
    bool _poppedUp = false;
    RoutineHandle _pending;
};
