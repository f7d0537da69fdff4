#pragma once

#include "engine/scene/Node.h"

/// The debug panel's progression tab: the private user state and the head-to-head records as indented JSON, page by
/// page, a copy of the state for the clipboard, and where the texts come from.
class ProgressionTabController : public Node {
    Q_OBJECT
    Q_PROPERTY(int linesPerPage MEMBER linesPerPage)
    Q_PROPERTY(QQuickItem* userStateText MEMBER userStateText REQUIRED)
    Q_PROPERTY(QQuickItem* translationText MEMBER translationText REQUIRED)
    Q_PROPERTY(QQuickItem* translationTextDebug MEMBER translationTextDebug)
    Q_PROPERTY(QQuickItem* progressionTextDebug MEMBER progressionTextDebug)

public:
    void RefreshUserStateText();
    void UpdatePage();
    void UpdateTranslationText();
    /// Keeps the two text blocks after the options.
    void Populate();
    Q_INVOKABLE void ReadUserStateData();
    Q_INVOKABLE void WriteUserStateData();
    Q_INVOKABLE void NextPage() { ShowPage(currentPage + 1); }
    Q_INVOKABLE void PreviousPage() { ShowPage(currentPage - 1); }

    int linesPerPage = 50;
    QString userDebugString = QString("");
    int currentPage = 0;
    int minPage = 0;
    int maxPage = 0;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void ShowPage(int page);

    QPointer<QQuickItem> userStateText;
    QPointer<QQuickItem> translationText;
    QPointer<QQuickItem> translationTextDebug;
    QPointer<QQuickItem> progressionTextDebug;
};

/// The debug panel's tab of active matches, with its filter of finished ones.
class ActiveMatchTabController : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* filterText MEMBER filterText REQUIRED)

public:
    Q_INVOKABLE void ToggleFilter();
    void OnSceneChanged(const QString& scene);
    void UpdateMatchReport() {}

    bool filterFinished = false;
    bool canUpdateData = false;
    QList<QPointer<QQuickItem>> matchDebugInstances;

protected:
    void OnEnable() override;

private:
    QPointer<QQuickItem> filterText;
};

/// The debug panel's tab of option pages for popups; it has nothing of its own.
class PopupTestTabController : public Node {
    Q_OBJECT
};

/// The debug panel's console: the log, and the stack trace of the selected entry to copy.
class LXConsoleTabController : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* stackTraceText MEMBER StackTraceText REQUIRED)

public:
    Q_INVOKABLE void CopySelectedLog();

    QPointer<QQuickItem> StackTraceText;
};
