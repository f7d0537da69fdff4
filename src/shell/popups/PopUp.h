#pragma once

#include "engine/scene/Node.h"

/// The base of every popup. The back key reaches the current popup, which answers it in EscapeClicked.
class PopUp : public Node {
    Q_OBJECT

public:
    PopUp();

    /// Closes the popup, as its close button would: every popup that may be closed by the back key overrides it.
    Q_INVOKABLE virtual void EscapeClicked();

protected:
    /// Plays the template's clip "Open", when it has one, so that every popup eases in.
    void OnEnable() override;
    bool WantsBackKey() const override;
    void OnBackKey() override { EscapeClicked(); }
    /// A press on the popup that none of its parts takes goes no further: nothing behind a popup takes a tap.
    void mousePressEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
};
