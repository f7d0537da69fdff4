#pragma once

#include "economy/collection/RewardTileItem.h"
#include "engine/scene/Node.h"
#include "social/avatar/Avatar.h"

struct CorePlayerData;

/// The classic home header: the player's name and picture, with buttons to the statistics and the collections.
class ProfileView : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* playerNameText MEMBER _playerNameText REQUIRED)
    Q_PROPERTY(QQuickItem* statsButton MEMBER _statsButton REQUIRED)
    Q_PROPERTY(QQuickItem* collectionsButton MEMBER _collectionsButton REQUIRED)
    Q_PROPERTY(Avatar* myAvatar MEMBER _myAvatar REQUIRED)

public:
    Q_INVOKABLE void Refresh();
    void PlayerDataUpdated(const std::shared_ptr<CorePlayerData>& record);
    Q_INVOKABLE void StatsButtonClick();
    Q_INVOKABLE void CollectionsButtonClick();

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void Bind();

    QPointer<QQuickItem> _playerNameText;
    QPointer<QQuickItem> _statsButton;
    QPointer<QQuickItem> _collectionsButton;
    QPointer<Avatar> _myAvatar;
    bool _addedListeners = false;
};

/// The home header of the layout in use: the player's name, picture and equipped tile design.
class ProfileViewBlast : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* playerNameText MEMBER _playerNameText REQUIRED)
    Q_PROPERTY(Avatar* myAvatar MEMBER _myAvatar REQUIRED)
    Q_PROPERTY(Economy::RewardTileItem* rewardTileItem MEMBER _rewardTileItem)

public:
    void PlayerDataUpdated(const std::shared_ptr<CorePlayerData>& record);
    void UpdateEquippedTile();
    Q_INVOKABLE void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    QPointer<QQuickItem> _playerNameText;
    QPointer<Avatar> _myAvatar;
    QPointer<Economy::RewardTileItem> _rewardTileItem;
    bool _addedListeners = false;
};

/// The small menu under the player's picture: edit the picture or the name, delete the picture, close.
class ProfileDropDown : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* holder MEMBER _holder REQUIRED)
    Q_PROPERTY(QQuickItem* avatarDropDown MEMBER _avatarDropDown REQUIRED)
    Q_PROPERTY(QQuickItem* playerProfileAnchor MEMBER _playerProfileAnchor)
    /// The tap target on the picture.
    Q_PROPERTY(QQuickItem* dropDownButton MEMBER _dropDownButton REQUIRED)
    Q_PROPERTY(QQuickItem* editAvatarButton MEMBER _editAvatarButton REQUIRED)
    Q_PROPERTY(QQuickItem* editNameButton MEMBER _editNameButton REQUIRED)
    Q_PROPERTY(QQuickItem* closeButton MEMBER _closeButton REQUIRED)

public:
    Q_INVOKABLE void DeleteAvatar();

public slots:
    void Button_DropdownPressed();
    void Button_EditAvatar();
    void Button_EditName();
    void Close();

protected:
    void OnCreate() override;
    void OnFocus(bool hasFocus) override;

private:
    QPointer<QQuickItem> _holder;
    QPointer<QQuickItem> _avatarDropDown;
    QPointer<QQuickItem> _playerProfileAnchor;
    QPointer<QQuickItem> _dropDownButton;
    QPointer<QQuickItem> _editAvatarButton;
    QPointer<QQuickItem> _editNameButton;
    QPointer<QQuickItem> _closeButton;
};
