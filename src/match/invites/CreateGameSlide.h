#pragma once

#include "shell/slides/SlideBase.h"

class MatchController;

namespace Global {
class Controller;
class Model;
} // namespace Global

/// The home screen's slide for starting a match: an instant match (a bot match when offline) or a random live one.
class CreateGameSlide : public SlideBase {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* scrollView MEMBER _scrollView)
    Q_PROPERTY(QQuickItem* classicGamesGroup MEMBER _classicGamesGroup)
    Q_PROPERTY(QQuickItem* instantGamesGroup MEMBER _instantGamesGroup)

public:
    Q_INVOKABLE void StartRandomRecordingMatchClick();
    Q_INVOKABLE void StartRandomAsyncMatchClick();

protected:
    void OnStart() override;

private:
    MatchController* _globalMatchController = nullptr;
    Global::Controller* _globalController = nullptr;
    Global::Model* _globalModel = nullptr;
    QPointer<QQuickItem> _scrollView;
    QPointer<QQuickItem> _classicGamesGroup;
    QPointer<QQuickItem> _instantGamesGroup;
};
