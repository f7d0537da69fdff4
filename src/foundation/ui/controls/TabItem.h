#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQuickItem>

/// One tab of a tabbed panel: the button that chooses it, what it shows and its label.
class TabItem : public QObject {
    Q_OBJECT
    /// A kit button.
    Q_PROPERTY(QQuickItem* tabButton MEMBER tabButton)
    Q_PROPERTY(QQuickItem* tabContent MEMBER tabContent)
    Q_PROPERTY(QQuickItem* bg MEMBER BG)
    Q_PROPERTY(QQuickItem* tabText MEMBER tabText)

public:
    using QObject::QObject;

    QPointer<QQuickItem> tabButton;
    QPointer<QQuickItem> tabContent;
    QPointer<QQuickItem> BG;
    QPointer<QQuickItem> tabText;
};
