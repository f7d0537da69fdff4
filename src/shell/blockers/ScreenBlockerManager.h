#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "shell/blockers/ScreenHighlightItem.h"

#include <QQmlListProperty>

/// The four sides of a hole in the blockers.
enum class ScreenBlockerDynamicSide { Top, Right, Bottom, Left };

/// One of the four panels that block touches around or over an object.
class ScreenBlockerDynamicItem : public Node {
    Q_OBJECT
    Q_PROPERTY(int side READ Side WRITE SetSide)

public:
    ScreenBlockerDynamicSide BlockerSide = ScreenBlockerDynamicSide::Top;

    int Side() const { return int(BlockerSide); }
    void SetSide(int side) { BlockerSide = ScreenBlockerDynamicSide(side); }
};

/// Lets the tutorials and a few screens restrict touches to one area: four panels around a hole over a tagged
/// object, or over the object itself. It also dims the screen, frames an object, offers the tutorial's skip button
/// and blocks everything for a moment when the home scene starts. There is one, kept across scene loads.
class ScreenBlockerManager : public Node {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<ScreenBlockerDynamicItem> dynamicBlockers READ DynamicBlockers)
    Q_PROPERTY(QQuickItem* dynamicBlockerPanel MEMBER _dynamicBlockerPanel REQUIRED)
    Q_PROPERTY(ScreenHighlightItem* dynamicHighlight MEMBER _dynamicHighlight REQUIRED)
    /// The dimming layer, with its clips "BackgroundDimAppear" and "BackgroundDimDisappear".
    Q_PROPERTY(QQuickItem* backgroundDim MEMBER _backgroundDim REQUIRED)
    Q_PROPERTY(QQuickItem* skipTutorialButton MEMBER _skipTutorialButton REQUIRED)

public:
    static ScreenBlockerManager* getInstance();

    void BlockArea(const QString& objectTag, bool outside);
    void UnblockArea();
    void TempBlockAll(double seconds);
    void RemoveTempBlock();
    void HighlightArea(const QString& tag, double width, double height);
    void ClearHighlight();
    void DimBackground();
    void ClearBackgroundDim();
    void SetSkipTutorialActive(bool active);
    Q_INVOKABLE void SkipTutorialClicked();
    Q_INVOKABLE void BlockerClicked();

    QQmlListProperty<ScreenBlockerDynamicItem> DynamicBlockers();
    bool IsBlocking() const;
    /// A panel lies over the middle of `item`, so that a tap there goes to the blocker and not to it.
    bool Covers(const QQuickItem* item) const;
    /// Raised whenever the panels are laid or lifted.
    Event<> BlocksChanged;
    /// The dim or the highlight frame shows, or is still on its way in or out.
    bool IsDimming() const;
    bool IsHighlighting() const;
    bool tempBlock = false;

protected:
    void OnCreate() override;

private:
    QList<ScreenBlockerDynamicItem*> _dynamicBlockers;
    QPointer<QQuickItem> _dynamicBlockerPanel;
    QPointer<ScreenHighlightItem> _dynamicHighlight;
    QPointer<QQuickItem> _backgroundDim;
    QPointer<QQuickItem> _skipTutorialButton;
    RoutineHandle _tempBlockRemoval;
    /// The hole for that object, or the panels over it; cut again when the window's size changes.
    void Block(const QString& objectTag, bool outside);
    void FollowStage();
    QString _blocked;
    bool _blockedOutside = false;
    RoutineHandle _followStage;
};
