#pragma once

#include "backend/CorePlayerData.h"
#include "shell/popups/PopUp.h"

#include <QPointer>
#include <QQuickItem>

#include <memory>

class Avatar;
class DisplayUser;
class FriendRequestAddItem;

/// Looks a player up by name and digit tag, shows the one found as a row, and follows them or opens their page.
class AddFriendsPopup : public PopUp {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* searchUsernameText MEMBER _searchUsernameText REQUIRED)
    Q_PROPERTY(QQuickItem* searchIdText MEMBER _searchIdText REQUIRED)
    Q_PROPERTY(FriendRequestAddItem* friendSearchAddItem MEMBER _friendSearchAddItem REQUIRED)

public:
    Q_INVOKABLE void ResetFriendSearch();
    Q_INVOKABLE void SearchButton_Click();
    void OnFoundFriend(const CorePlayerData* response);
    void OnFriendAdded(bool success);
    Q_INVOKABLE void DismissPopup();
    void EscapeClicked() override { DismissPopup(); }

    /// Offline: the offline popup and a fresh add-friend popup behind it, once this one has gone.
    static void ReplaceWhenOffline();

protected:
    void OnStart() override { ResetFriendSearch(); }

private:
    /// The player found nobody to add: a fresh popup takes this one's place.
    void Replace();

    QPointer<QQuickItem> _searchUsernameText;
    QPointer<QQuickItem> _searchIdText;
    QPointer<FriendRequestAddItem> _friendSearchAddItem;
};

/// The one row of a search: the player found, with buttons to follow them and to see their statistics.
class FriendRequestAddItem : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* usernameTxt MEMBER _usernameTxt REQUIRED)
    Q_PROPERTY(Avatar* avatar MEMBER _avatar)
    Q_PROPERTY(AddFriendsPopup* parentAddFriendsPopup MEMBER _parentAddFriendsPopup REQUIRED)
    Q_PROPERTY(QQuickItem* addButton MEMBER _addButton REQUIRED)
    Q_PROPERTY(QQuickItem* statsButton MEMBER _statsButton REQUIRED)

public:
    void SetupFriendItem(std::shared_ptr<DisplayUser> displayuser);
    const DisplayUser* Shown() const { return _displayUser.get(); }

public slots:
    void AddButton_Click();
    void StatsButton_Click();

protected:
    void OnCreate() override;

private:
    QPointer<QQuickItem> _usernameTxt;
    QPointer<Avatar> _avatar;
    QPointer<AddFriendsPopup> _parentAddFriendsPopup;
    QPointer<QQuickItem> _addButton;
    QPointer<QQuickItem> _statsButton;
    std::shared_ptr<DisplayUser> _displayUser;
};

/// A received two-way friend request: accepting or rejecting only hides it, as the friends list ends such requests.
class FriendRequestTileItem : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* usernameTxt MEMBER _usernameTxt REQUIRED)
    Q_PROPERTY(Avatar* avatar MEMBER _avatar)
    Q_PROPERTY(QQuickItem* acceptBtn MEMBER _acceptBtn)
    Q_PROPERTY(QQuickItem* rejectBtn MEMBER _rejectBtn)
    Q_PROPERTY(QQuickItem* statsButton MEMBER _statsButton)

public:
    void SetupFriendItem(std::shared_ptr<DisplayUser> displayuser);

public slots:
    void AcceptButtonPressed();
    void RejectButtonPressed();
    void ViewStats();

private:
    QPointer<QQuickItem> _usernameTxt;
    QPointer<Avatar> _avatar;
    QPointer<QQuickItem> _acceptBtn;
    QPointer<QQuickItem> _rejectBtn;
    QPointer<QQuickItem> _statsButton;
    std::shared_ptr<DisplayUser> _displayUser;
};

/// After a follow on the home screen: challenge the new friend at once?
class NewFriendAddedPopup : public PopUp {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* descText MEMBER _descText REQUIRED)

public:
    void Initialize(const QString& fullUsername, qint64 userID);
    Q_INVOKABLE void ClickYes();
    Q_INVOKABLE void ClickNo();
    void EscapeClicked() override { ClickNo(); }
    qint64 UserId() const { return _userID; }

private:
    QPointer<QQuickItem> _descText;
    qint64 _userID = 0;
};

/// Makes the new-friend popup and shows or queues it.
void ShowNewFriendAddedPopup(const QString& fullUsername, qint64 userID);
