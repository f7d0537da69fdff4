/*
 * Declares the in-match menu, whose buttons are supplied by QML and whose click handlers QML
 * invokes.
 */
#pragma once

#include "engine/scene/Node.h"

/// The in-match menu: resign, resign and report, skip the round, close.
class InGameMenuScript : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* resignButton MEMBER _resignButton REQUIRED)
    Q_PROPERTY(QQuickItem* resignReportButton MEMBER _resignReportButton REQUIRED)
    Q_PROPERTY(QQuickItem* skipButton MEMBER _skipButton REQUIRED)
    Q_PROPERTY(QQuickItem* closeBtn MEMBER _closeBtn REQUIRED)

public:
    explicit InGameMenuScript(QQuickItem* parent = nullptr);

    // The caller decides what is allowed; call it again whenever that changes, as the menu does
    // not check for itself.
    void UpdateButtons(bool canResign, bool canResignBlock, bool canSkip);

    Q_INVOKABLE void ResignClick();
    Q_INVOKABLE void ResignReportClick();
    Q_INVOKABLE void SkipClick();
    Q_INVOKABLE void CloseClick();

private:
    // These point to items of the QML scene without owning them, and become null if an item is
    // destroyed.
    QPointer<QQuickItem> _resignButton;
    QPointer<QQuickItem> _resignReportButton;
    QPointer<QQuickItem> _skipButton;
    QPointer<QQuickItem> _closeBtn;
};
