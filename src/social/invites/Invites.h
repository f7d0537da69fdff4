#pragma once

#include "engine/scene/Singleton.h"
#include "platform/DynamicLinkService.h"

#include <QString>

#include <atomic>
#include <optional>

/// Builds the player's invite link, has it shortened and hands it to the share sheet.
class DynamicLinkCreator : public Singleton<DynamicLinkCreator> {
    Q_OBJECT

public:
    QString _baseLink = "https://lettaro.example/";
    QString _uriPrefix = "https://lettaro.example/l";
    QString _iosAppStoreID = "6471620531";
    static inline const QString PackageName = "com.lettaro.game";

    /// The long invite link of the stored player, or the one that receivers ignore without classic games.
    QString InviteLink() const;
    /// Shows the busy spinner until the share sheet is done; a link that cannot be made takes it down again.
    void CreateFriendLink(const QString& fromLocation);
};

/// The operating system's share sheet. A link handed in from any thread opens it at the next frame; the spinner
/// goes when the game has focus again.
class AndroidNativeShare : public Singleton<AndroidNativeShare> {
    Q_OBJECT

public:
    QString _androidLink = "https://lettaro.example/store";
    QString _iosLink = "https://lettaro.example/store/ios";

    void Share(const QString& url);
    /// Shares the store page at once.
    void Share() { OpenShare(_androidLink); }
    bool Processing() const { return _processing; }
    /// The text the last share sheet was given.
    const QString& LastSharedText() const { return _lastSharedText; }

protected:
    void OnUpdate() override;
    void OnFocus(bool hasFocus) override;

private:
    void OpenShare(const QString& url);

    bool _hasFocus = true;
    bool _processing = false;
    QString _sharingURL;
    std::atomic<bool> _doShare = false;
    QString _lastSharedText;
};

/// Follows the inviter of an invite link that opened the game.
class DynamicLinkReceiver : public Singleton<DynamicLinkReceiver> {
    Q_OBJECT

public:
    void OnDynamicLink(const ReceivedDynamicLinkEventArgs& args);
    /// The inviter's user name of an invite link's data: "-" back to "#" and "_" back to a space.
    static QString UserNameOfLinkData(const QString& data);
    /// The link data of a user name.
    static QString LinkDataOfUserName(const QString& name);

protected:
    void OnStart() override;

private:
    void HandleInvite(std::optional<qint64> userId, const QString& userName);
    void AddFriend(std::optional<qint64> userId, QString userName);
};
