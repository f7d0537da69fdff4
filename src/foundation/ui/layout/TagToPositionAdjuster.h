#pragma once

#include "engine/scene/Node.h"

/// Moves a tutorial pointer, hint arrow or highlight onto the object with a tag, once, when its scene, slide or home
/// view comes up, until the player has finished the first chapter's tutorial. A manual one moves only when told.
/// Once on its object, it follows it when the window's size changes.
class TagToPositionAdjuster : public Node {
    Q_OBJECT
    Q_PROPERTY(QString objectTagToFind MEMBER _objectTagToFind)
    Q_PROPERTY(QString sceneToFindObjectOn MEMBER _sceneToFindObjectOn)
    /// A slide kind; 0 for none.
    Q_PROPERTY(int slideToFindObjectOn MEMBER _slideToFindObjectOn)
    /// A home view; 0 for none.
    Q_PROPERTY(int viewToFindObjectOn MEMBER _viewToFindObjectOn)
    Q_PROPERTY(bool manualActivation MEMBER _manualActivation)

public:
    /// One frame later, moves onto the object with that tag.
    void TriggerRepositionManual(const QString& objectTag);
    bool IsAdjusted() const { return _adjusted; }
    /// Where it stands from the object's centre, kept when it follows the object.
    void SetOffset(QPointF offset) { _offset = offset; }

signals:
    /// It moved onto its object, or followed it.
    void repositioned();

public:
    QString _objectTagToFind;
    QString _sceneToFindObjectOn;
    int _slideToFindObjectOn = 0;
    int _viewToFindObjectOn = 0;
    bool _manualActivation = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool TutorialDone() const;
    bool MayMove() const;
    void OnSceneChanged(const QString& newScene);
    void SubscribeToHome();
    void UnsubscribeFromHome();
    void RepositionAfter(double seconds);
    void Reposition();

    /// After the window's size changed, onto the object where the new layout put it.
    void Follow();

    QPointer<QQuickItem> _parentRect;
    QPointF _offset;
    bool _following = false;
    bool _adjusted = false;
    bool _subscribedToSlides = false;
};
