#pragma once

#include <QObject>

#include <functional>

/// Carries a kit button's `clicked` to a C++ action; see Clicks.
class ClickRelay : public QObject {
    Q_OBJECT

public:
    ClickRelay(QObject* owner, std::function<void()> action) : QObject(owner), _action(std::move(action)) {}

public slots:
    void Fire();

private:
    std::function<void()> _action;
};
