#pragma once

#include "shell/popups/PopUp.h"

/// Says that nobody could be found for a classic game just now; its button, its close button and the back key close
/// it.
class NoAsyncOpponentPopup : public PopUp {
    Q_OBJECT

public:
    Q_INVOKABLE void DismissPopup();
    void EscapeClicked() override { DismissPopup(); }
};
