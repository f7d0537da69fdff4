#pragma once

#include "engine/scene/Node.h"

#include <QList>

/// The debug panel that super users open: a sheet of facts about the build, the backend and the player over
/// everything else. Its option pages are added by the debug tools that fill it.
class DebugPanel {
public:
    struct InfoRow {
        QString category;
        QString label;
        QString value;
    };

    static DebugPanel& Instance();

    bool IsRunning() const { return _running; }
    void Start() { _running = true; }
    bool IsVisible() const;
    void Show();
    void Hide();

    void AddSystemInfo(const QString& category, const QString& label, const QString& value);
    const QList<InfoRow>& SystemInfo() const { return _rows; }

private:
    bool _running = false;
    QList<InfoRow> _rows;
    QPointer<QQuickItem> _view;
};

/// The panel's sheet: the information rows and a close button.
class DebugPanelScript : public Node {
    Q_OBJECT
    Q_PROPERTY(QStringList rows READ Rows CONSTANT)

public:
    QStringList Rows() const;
    Q_INVOKABLE void CloseClick();
};
