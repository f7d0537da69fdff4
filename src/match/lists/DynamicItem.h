#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Items.h"
#include "game/rules/MatchReport.h"
#include "match/lists/SortableItem.h"
#include "playerstate/savedata/SaveDataRecords.h"
#include "social/avatar/Avatar.h"

#include <QColor>

#include <memory>
#include <optional>

class BaseTileHolder;
class DisplayUser;
class MvRoom;

/// A list entry bound to a player: name, picture, online dot and the head-to-head numbers, with the room the tile
/// stands for, if any. The list that owns it sets it up once and updates it on every redraw.
class DynamicItem : public SortableItem {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* usernameText MEMBER _usernameText REQUIRED)
    Q_PROPERTY(Avatar* avatar MEMBER _avatar)
    /// Its `color` takes the online or offline colour.
    Q_PROPERTY(QQuickItem* onlineStatusImage MEMBER _onlineStatusImage)
    Q_PROPERTY(QQuickItem* versusNumberYou MEMBER _versusNumberYou)
    Q_PROPERTY(QQuickItem* versusNumberThem MEMBER _versusNumberThem)
    Q_PROPERTY(QQuickItem* viewProfileButton MEMBER _viewProfileButton)
    Q_PROPERTY(QColor onlineColor MEMBER _onlineColor)
    Q_PROPERTY(QColor offlineColor MEMBER _offlineColor)

public:
    /// Binds the tile; once, right after it was made.
    virtual void SetupTileItem(BaseTileHolder* ourHolder, std::shared_ptr<DisplayUser> displayUser, bool isOnline,
                               bool allowActions, bool awaitingResponseFriend, StartLocation location,
                               std::shared_ptr<MvRoom> room);
    /// Refreshes a tile that already stands: its room, the kind of its opponent and its sorting date.
    virtual void UpdateTileItem(bool allowActions, bool awaitingResponseFriend, std::shared_ptr<MvRoom> room);
    /// Takes the head-to-head record of the tile's player, when the device keeps one.
    virtual void SetVersusStats();
    virtual void SetOnlineStatus(bool isOnline);

    Q_INVOKABLE void ViewProfileButtonPressed();

    QString DisplayName() const;
    qint64 UserId() const;
    QString Username() const;
    /// The key of the tile's player in the head-to-head records.
    QString FullUsername() const;
    bool IsPvPWithUnknownOpponent() const { return _isPvPWithUnknownOpponent; }
    bool IsOnline() const { return _isOnline; }
    DateTime SortingDateTime() const { return _sortingDateTime; }
    Avatar* GetAvatar() const { return _avatar; }
    StartLocation GetStartLocation() const { return _startLocation; }
    const std::shared_ptr<MvRoom>& Room() const { return _room; }
    const std::shared_ptr<DisplayUser>& GetDisplayUser() const { return _displayUser; }
    const std::optional<UserVersusInfo>& VersusInfo() const { return _versusInfo; }
    BaseTileHolder* OurHolder() const;

    /// The sorting date of a tile without a room: after every room tile of its kind.
    static DateTime NoRoomDate() { return DateTime(5000, 1, 1); }

protected:
    /// The item's parent, through which a button is shown; the item itself when it has none.
    static QQuickItem* Group(QQuickItem* item);
    /// Disconnects this tile from the button's clicks and connects `slot` instead.
    void Bind(QQuickItem* button, const char* slot);

    QPointer<QQuickItem> _usernameText;
    QPointer<Avatar> _avatar;
    QPointer<QQuickItem> _onlineStatusImage;
    QPointer<QQuickItem> _versusNumberYou;
    QPointer<QQuickItem> _versusNumberThem;
    QPointer<QQuickItem> _viewProfileButton;
    QColor _onlineColor = QColor("#2FC26E");
    QColor _offlineColor = QColor("#B9B2D8");

    /// A BaseTileHolder.
    QPointer<Node> _ourHolder;
    std::shared_ptr<DisplayUser> _displayUser;
    std::shared_ptr<MvRoom> _room;
    StartLocation _startLocation = StartLocation::HomeScreen;
    std::optional<UserVersusInfo> _versusInfo;
    bool _isPvPWithUnknownOpponent = false;
    bool _isOnline = false;
    DateTime _sortingDateTime;
};
