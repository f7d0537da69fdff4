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

/// The panel's sheet: the information rows, the option pages and tabs, and a close button.
class DebugPanelScript : public Node {
    Q_OBJECT
    Q_PROPERTY(QStringList rows READ Rows CONSTANT)
    /// Every option and property as {page, category, name, label, property, min, max, step}.
    Q_PROPERTY(QVariantList options READ OptionList CONSTANT)
    /// What the last option said when it failed; empty after one that ran.
    Q_PROPERTY(QString message READ Message NOTIFY messageChanged)
    Q_PROPERTY(QString consoleText READ ConsoleText NOTIFY consoleChanged)

public:
    QStringList Rows() const;
    QVariantList OptionList() const;
    QString Message() const { return _message; }
    QString ConsoleText() const;
    Q_INVOKABLE void CloseClick();
    Q_INVOKABLE void RunOption(const QString& name);
    Q_INVOKABLE int OptionValue(const QString& name) const;
    Q_INVOKABLE void SetOptionValue(const QString& name, int value);
    Q_INVOKABLE void RefreshConsole() { emit consoleChanged(); }

signals:
    void messageChanged();
    void consoleChanged();
    void optionValueChanged(const QString& name);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    /// The panel is the top layer while it is open, so the back key closes it and nothing below.
    bool WantsBackKey() const override { return true; }
    void OnBackKey() override { CloseClick(); }

private:
    QString _message;
};
