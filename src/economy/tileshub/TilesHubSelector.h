#pragma once

#include "engine/scene/Node.h"

#include <QQmlComponent>

namespace Economy {

class FilterSettings;
class TilesHubView;

/// The filter bar of the tiles hub tab: the filter's name between previous and next buttons, and a drop-down list
/// of every filter.
class TilesHubSelector : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* selectorTitle MEMBER _selectorTitle REQUIRED)
    Q_PROPERTY(QQuickItem* prevFilterButton MEMBER _prevFilterButton REQUIRED)
    Q_PROPERTY(QQuickItem* nextFilterButton MEMBER _nextFilterButton REQUIRED)
    /// The drop-down; the show and hide clips of `dropdownAnimation` move it, and the hide clip ends with the key
    /// frame "DropdownClosed".
    Q_PROPERTY(QQuickItem* dropdownCanvasGroup MEMBER _dropdownCanvasGroup REQUIRED)
    /// Holds the show and hide clips; the selector itself when unset.
    Q_PROPERTY(Node* dropdownAnimation MEMBER _dropdownAnimation)
    Q_PROPERTY(QString dropdownShowAnim MEMBER _dropdownShowAnim)
    Q_PROPERTY(QString dropdownHideAnim MEMBER _dropdownHideAnim)
    Q_PROPERTY(QQmlListProperty<QQuickItem> openDropdownBtns READ OpenButtons)
    Q_PROPERTY(QQmlListProperty<QQuickItem> closeDropdownBtns READ CloseButtons)
    Q_PROPERTY(QQuickItem* overlayGO MEMBER _overlayGO REQUIRED)
    /// An option; each filter gets a copy, whose tap calls OptionClicked with its `filterType`.
    Q_PROPERTY(QQmlComponent* dropdownOptionTemplate MEMBER _dropdownOptionTemplate REQUIRED)
    Q_PROPERTY(QString optionIconPath MEMBER _optionIconPath)
    Q_PROPERTY(QString optionTextPath MEMBER _optionTextPath)
    /// Folds up by its `yScale`.
    Q_PROPERTY(QQuickItem* dropdownOptionsRoot MEMBER _dropdownOptionsRoot REQUIRED)
    Q_PROPERTY(QQuickItem* tilesHubView READ HubView WRITE SetHubView REQUIRED)

public:
    void PopulateDropdownOptions(const QList<FilterSettings*>& options);
    Q_INVOKABLE void OpenDropdown();
    Q_INVOKABLE void CloseDropdown(bool instant);
    Q_INVOKABLE void Anim_OnDropdownClosed();
    void SetTitle(const QString& text);
    Q_INVOKABLE void PreviousClicked();
    Q_INVOKABLE void NextClicked();
    Q_INVOKABLE void ToggleDropdown();
    Q_INVOKABLE void CloseClicked() { CloseDropdown(false); }
    Q_INVOKABLE void OptionClicked(int filterType);
    QQmlListProperty<QQuickItem> OpenButtons() { return {this, &_openDropdownBtns}; }
    QQmlListProperty<QQuickItem> CloseButtons() { return {this, &_closeDropdownBtns}; }
    QQuickItem* HubView() const;
    void SetHubView(QQuickItem* view);
    bool DropdownOpen() const { return _dropdownOpen; }
    QList<QQuickItem*> Options() const;

protected:
    void OnCreate() override;
    void OnKeyFrame(const QString& event) override;

private:
    Node* Animation() { return _dropdownAnimation ? _dropdownAnimation.data() : this; }

    QPointer<QQuickItem> _selectorTitle;
    QPointer<QQuickItem> _prevFilterButton;
    QPointer<QQuickItem> _nextFilterButton;
    QPointer<QQuickItem> _dropdownCanvasGroup;
    QPointer<Node> _dropdownAnimation;
    QString _dropdownShowAnim = "DropdownShow";
    QString _dropdownHideAnim = "DropdownHide";
    QList<QQuickItem*> _openDropdownBtns;
    QList<QQuickItem*> _closeDropdownBtns;
    QPointer<QQuickItem> _overlayGO;
    QPointer<QQmlComponent> _dropdownOptionTemplate;
    QString _optionIconPath = "icon";
    QString _optionTextPath = "label";
    QPointer<QQuickItem> _dropdownOptionsRoot;
    QPointer<TilesHubView> _tilesHubView;
    QList<QPointer<QQuickItem>> _optionGOs;
    bool _dropdownOpen = false;
};

} // namespace Economy
