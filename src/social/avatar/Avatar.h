#pragma once

#include "engine/scene/Node.h"
#include "foundation/ui/images/Texture.h"

#include <QColor>

class DisplayUser;
struct SettingsData;

/// The picture of a player: the guide's own picture, a downloaded profile picture, a built-in picture of the
/// player's profile, or a coloured initial. A widget of the player's own follows uploads and removals.
class Avatar : public Node {
    Q_OBJECT
    Q_PROPERTY(bool isMine MEMBER _isMine)
    Q_PROPERTY(bool autoSet MEMBER _autoSet)
    Q_PROPERTY(QList<QColor> avatarColours MEMBER _avatarColours)
    /// An Image: its `source` is set.
    Q_PROPERTY(QQuickItem* avatarImage MEMBER _avatarImage REQUIRED)
    Q_PROPERTY(QQuickItem* avatarLetterObj MEMBER _avatarLetterObj REQUIRED)
    Q_PROPERTY(QQuickItem* avatarLetterText MEMBER _avatarLetterText REQUIRED)
    /// Its `color` takes the letter's colour.
    Q_PROPERTY(QQuickItem* backgroundImage MEMBER _backgroundImage)
    Q_PROPERTY(QQuickItem* levelText MEMBER _levelText)
    Q_PROPERTY(QString anonymousSprite MEMBER _anonymousSprite)
    Q_PROPERTY(QQuickItem* playerAvatar MEMBER _playerAvatar)
    Q_PROPERTY(QQuickItem* tavikAvatar MEMBER _tavikAvatar)
    Q_PROPERTY(QQuickItem* tavikImage MEMBER _tavikImage)

public:
    void TrySetProfileImageFromDisplayUser(const DisplayUser& user);
    void ResetAvatarAndSetProfileFromDisplayUser(const DisplayUser& user) { TrySetProfileImageFromDisplayUser(user); }
    void SetProfileImageFromUsername(const QString& username);
    Q_INVOKABLE void SetToBlank();
    Q_INVOKABLE void SetTextName(const QString& userName, bool isMe);
    void UpdateFallbackLetterImage(const QString& userName, bool isMe);
    Q_INVOKABLE bool TrySetProfileImage(const QString& url, bool forceUpdate);
    void SetImageFromTexture(const TexturePtr& texture);
    /// A built-in picture: an emoji or a drawing's name.
    void SetImageFromSprite(const QString& sprite);
    void SetupTavikAvatar(const DisplayUser& user);
    Q_INVOKABLE void Refresh();
    void Reset();
    Q_INVOKABLE void SetLevel(int level);
    void LoginRefresh() { Refresh(); }
    void SettingsRefresh(const std::shared_ptr<SettingsData>&) { Refresh(); }

    bool IsNameSetExternally() const { return _isNameSetExternally; }
    bool IsMine() const { return _isMine; }

protected:
    void OnEnable() override;
    void OnDestroy() override;
    void OnPause(bool paused) override;

private:
    void ShowImage(const QUrl& source);

    bool _isMine = false;
    bool _autoSet = false;
    QList<QColor> _avatarColours;
    QPointer<QQuickItem> _avatarImage;
    QPointer<QQuickItem> _avatarLetterObj;
    QPointer<QQuickItem> _avatarLetterText;
    QPointer<QQuickItem> _backgroundImage;
    QPointer<QQuickItem> _levelText;
    QString _anonymousSprite = "👤";
    QPointer<QQuickItem> _playerAvatar;
    QPointer<QQuickItem> _tavikAvatar;
    QPointer<QQuickItem> _tavikImage;
    bool _isNameSetExternally = false;
    bool _subscribed = false;
    /// Keeps the texture shown alive.
    TexturePtr _shownTexture;
};

/// Hands a player to its picture widget.
class PlayerPortrait : public Node {
    Q_OBJECT
    Q_PROPERTY(Avatar* avatar MEMBER _avatar REQUIRED)

public:
    void SetDisplayUser(const DisplayUser& user);

private:
    QPointer<Avatar> _avatar;
};
