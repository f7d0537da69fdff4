/*
 * Declares a result screen whose visible parts are handed in from QML and whose timed parts run as
 * coroutines. QML fills the item and clip-name fields through member-bound properties, and the
 * methods then work on those fields together with the room, opponent, score and rivalry state kept
 * in the same object. Routines that take arguments take them by value, because they go on after
 * their caller has returned. One static method is shared with the journey screen, which has no
 * opponent to show.
 */
#pragma once

#include "match/results/OutroScreenBase.h"
#include "multiplayer/adapter/MvRoom.h"
#include "playerstate/profile/DisplayUser.h"
#include "playerstate/stats/RivalryBadges.h"
#include "social/avatar/Avatar.h"

#include <memory>

// Forward declarations are enough here because these types appear only behind references and
// shared pointers. RivalryBadgeInfo and Avatar are different: the first is held by value and the
// second is a property type, so their full definitions are included.
class JourneysEventConfiguration;
class MvPublicUserStateData;
class RoomParticipant;
struct RivalStatsBundle;

/// The result of every match with an opponent, bot or person: both scores count up, the all-rows bonus of either
/// side, the outcome banner with the resignation or time-out message and the tie-break hint, the head-to-head record
/// against a person with its badge level-ups, the gem and experience lines of the event, and the buttons to play
/// again, chat, add the opponent as a favourite and see their statistics.
class OutroScreenMultiplayer : public OutroScreenBase {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* opponentWonTopText MEMBER _opponentWonTopText)
    Q_PROPERTY(QQuickItem* opponentWonBottomText MEMBER _opponentWonBottomText)
    Q_PROPERTY(QQuickItem* addFavouriteOpponentNameText MEMBER _addFavouriteOpponentNameText)
    Q_PROPERTY(Avatar* opponentAvatar MEMBER _opponentAvatar)
    Q_PROPERTY(Avatar* opponentAvatarBlast MEMBER _opponentAvatarBlast)
    Q_PROPERTY(QQuickItem* chatButton MEMBER _chatButton)
    Q_PROPERTY(QQuickItem* rematchButton MEMBER _rematchButton REQUIRED)
    Q_PROPERTY(QQuickItem* addFavouriteButton MEMBER _addFavouriteButton)
    Q_PROPERTY(QQuickItem* playerNameBlast MEMBER _playerNameBlast REQUIRED)
    Q_PROPERTY(QQuickItem* playerScoreBlast MEMBER _playerScoreBlast REQUIRED)
    Q_PROPERTY(QQuickItem* opponentNameBlast MEMBER _opponentNameBlast REQUIRED)
    Q_PROPERTY(QQuickItem* opponentScoreBlast MEMBER _opponentScoreBlast REQUIRED)
    Q_PROPERTY(QQuickItem* dicaroBonusPlayerTextBlast MEMBER _dicaroBonusPlayerTextBlast)
    Q_PROPERTY(QQuickItem* dicaroBonusOpponentTextBlast MEMBER _dicaroBonusOpponentTextBlast)
    Q_PROPERTY(QQuickItem* playerDicaroObjectBlast MEMBER _playerDicaroObjectBlast)
    Q_PROPERTY(QQuickItem* opponentDicaroObjectBlast MEMBER _opponentDicaroObjectBlast)
    Q_PROPERTY(QQuickItem* gemRewardText MEMBER _gemRewardText)
    Q_PROPERTY(QQuickItem* xpRewardText MEMBER _xpRewardText)
    Q_PROPERTY(QQuickItem* gemRewardHolder MEMBER _gemRewardHolder)
    Q_PROPERTY(QQuickItem* xpRewardHolder MEMBER _xpRewardHolder)
    Q_PROPERTY(QQuickItem* rewardHolder MEMBER _rewardHolder)
    Q_PROPERTY(QQuickItem* scoresRootBlast MEMBER _scoresRootBlast REQUIRED)
    Q_PROPERTY(QString introClipBlast MEMBER _introClipBlast)
    Q_PROPERTY(QString victoryAnimClipBlast MEMBER _victoryAnimClipBlast)
    Q_PROPERTY(QString defeatAnimClipBlast MEMBER _defeatAnimClipBlast)
    Q_PROPERTY(QString buttonAnimClipBlast MEMBER _buttonAnimClipBlast)
    Q_PROPERTY(QQuickItem* playerWinBannerBlast MEMBER _playerWinBannerBlast)
    Q_PROPERTY(QQuickItem* opponentWinBannerBlast MEMBER _opponentWinBannerBlast)
    Q_PROPERTY(QQuickItem* playerWinTooltipObjectBlast MEMBER _playerWinTooltipObjectBlast)
    Q_PROPERTY(QQuickItem* opponentWinTooltipObjectBlast MEMBER _opponentWinTooltipObjectBlast)
    Q_PROPERTY(QQuickItem* playerWinTooltipBlast MEMBER _playerWinTooltipBlast)
    Q_PROPERTY(QQuickItem* opponentWinTooltipBlast MEMBER _opponentWinTooltipBlast)
    Q_PROPERTY(bool fullTie READ FullTie NOTIFY FullTieChanged)
    // The head-to-head block.
    Q_PROPERTY(QString rivalriesPlayerWinClip MEMBER _rivalriesPlayerWinClip)
    Q_PROPERTY(QString rivalriesOpponentWinClip MEMBER _rivalriesOpponentWinClip)
    Q_PROPERTY(QQuickItem* playerWinStatText MEMBER _playerWinStatText)
    Q_PROPERTY(QQuickItem* opponentWinStatText MEMBER _opponentWinStatText)
    Q_PROPERTY(QQuickItem* rivalriesRootObject MEMBER _rivalriesRootObject)

public:
    explicit OutroScreenMultiplayer(QQuickItem* parent = nullptr);

    void Initialize(const std::shared_ptr<MvPrivateUserStateData>& data) override;
    // The pointer is taken by value on purpose. A coroutine keeps its by-value parameters in its
    // own frame, so the player's data stays alive across the waits, while a reference could dangle
    // after the first one.
    Routine OutroSequence(std::shared_ptr<MvPrivateUserStateData> data) override;
    Routine DisableButtonsTemporarily(float delay) override;
    // Q_INVOKABLE is what lets QML call this by name. The same holds for the three Button_
    // handlers, so renaming one also means changing the QML that calls it.
    Q_INVOKABLE void OpponentStatsClicked() override;

    void SetupOpponentAvatar();
    void HandleJourneys();
    // Static so that it can run without an instance of this screen: OutroScreenJourney passes its
    // own event configuration here.
    static void ScheduleJourneyNotification(const JourneysEventConfiguration& journey);
    bool ShouldShowAddFavorite() const;
    void OnFavouriteAdded(const QString& username);
    /// Shows the gem and experience lines of the event's rewards; false when it showed none.
    bool DisplayRewards();
    void ConfigureButtons(const std::shared_ptr<MvPrivateUserStateData>& data);
    void DisableObjects();
    void SetupTextObjects(const QString& opponentSafeName);
    void ConfigureAddFriendButton(const QString& opponentSafeName);
    void ConfigureVictoryState();
    void HandleScoreCounting();
    // A member coroutine stores only the this pointer, not the object. The screen has to outlive
    // the routine, or the routine has to be stopped before the fields it uses go away.
    Routine ShowResultText();
    Routine HandleDicaro();

    Q_INVOKABLE void Button_RematchClick();
    Q_INVOKABLE void Button_ChatClick();
    Q_INVOKABLE void Button_AddFavouriteClick();

    // The head-to-head record against a person.
    void UpdateRivalries();
    // The bundle comes by reference, so whatever is needed once the call has returned must be
    // copied into fields.
    void RivalStatsReceived(const RivalStatsBundle& bundle);
    // The name is a QString by value, unlike the const references of the ordinary methods above,
    // because the caller's string may be gone when the routine resumes.
    Routine HandleRivalry(QString opponentSafeName);

    // For tests.
    int PlayerWins() const { return _playerWins; }
    int OpponentWins() const { return _opponentWins; }
    bool ValidRivalry() const { return _validRivalry; }
    bool ReceivedAndUpdatedRivalryStats() const { return _receivedAndUpdatedRivalryStats; }
    bool Initialized() const { return _initialized; }
    bool IsRecording() const { return _isRecording; }
    /// Equal totals and equal word scores: the tie-break found no winner, and the match counts as lost.
    bool FullTie() const { return _fullTie; }

signals:
    // QML bindings on fullTie are evaluated again only on this signal, so a change of _fullTie
    // without it leaves them at the old value. The property has no setter, so QML can read it but
    // not assign it.
    void FullTieChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The opponent's profile as this screen shows it.
    std::shared_ptr<DisplayUser> Opponent() const;
    /// The opponent of the room and their profile, from the friends list when they are a friend.
    void ReadOpponentFromRoom();
    void PlayCounterSoundAlways();
    void ShowTooltipOf(QQuickItem* hintObject, QQuickItem* tooltip);

    // Shared ownership: the room, the participant and the profile stay alive for as long as this
    // screen holds them, even if their other holders let go.
    std::shared_ptr<MvRoom> _room;
    std::shared_ptr<RoomParticipant> _opponent;
    std::shared_ptr<DisplayUser> _potentialFriend;
    bool _isFriend = false;
    std::shared_ptr<MvPublicUserStateData> _opponentPublicWriteData;
    // Doubles, so that a running count can stand between two whole scores, for example at 120.5 on
    // the way from 120 to 121.
    double _currentPlayerScore = 0;
    double _currentOpponentScore = 0;
    bool _initialized = false;

    bool _validRivalry = false;
    bool _receivedAndUpdatedRivalryStats = false;
    // Zero is also the starting value, so 0 to 0 alone does not tell a record without wins from
    // one that has not arrived. The two flags above are separate from the counts for that reason.
    int _playerWins = 0;
    int _opponentWins = 0;
    // The before and after sets hold the same three kinds of badge, so a level-up can be found by
    // comparing like with like. A new kind needs a field in both.
    RivalryBadgeInfo _winaroBadgeBefore, _lettaroBadgeBefore, _scoraroBadgeBefore;
    RivalryBadgeInfo _winaroBadgeAfter, _lettaroBadgeAfter, _scoraroBadgeAfter;

    // The QPointers do not own their items. Each turns null when its item is destroyed, and stays
    // null if QML never assigned it, so test before use.
    QPointer<QQuickItem> _opponentWonTopText;
    QPointer<QQuickItem> _opponentWonBottomText;
    QPointer<QQuickItem> _addFavouriteOpponentNameText;
    QPointer<Avatar> _opponentAvatar;
    QPointer<Avatar> _opponentAvatarBlast;
    QPointer<QQuickItem> _chatButton;
    // Marked REQUIRED in its property, so creating the QML object without it is an error. The chat
    // and add-favourite buttons around it are optional and may be null for the whole life of the
    // screen. REQUIRED does not prevent an item from being destroyed later.
    QPointer<QQuickItem> _rematchButton;
    QPointer<QQuickItem> _addFavouriteButton;
    QPointer<QQuickItem> _playerNameBlast;
    QPointer<QQuickItem> _playerScoreBlast;
    QPointer<QQuickItem> _opponentNameBlast;
    QPointer<QQuickItem> _opponentScoreBlast;
    QPointer<QQuickItem> _dicaroBonusPlayerTextBlast;
    QPointer<QQuickItem> _dicaroBonusOpponentTextBlast;
    QPointer<QQuickItem> _playerDicaroObjectBlast;
    QPointer<QQuickItem> _opponentDicaroObjectBlast;
    QPointer<QQuickItem> _gemRewardText;
    QPointer<QQuickItem> _xpRewardText;
    QPointer<QQuickItem> _gemRewardHolder;
    QPointer<QQuickItem> _xpRewardHolder;
    QPointer<QQuickItem> _rewardHolder;
    QPointer<QQuickItem> _scoresRootBlast;
    // Defaults for the clip names, kept unless QML assigns the matching property. They are plain
    // strings, so a name that matches no clip is not noticed at compile time.
    QString _introClipBlast = "Intro";
    QString _victoryAnimClipBlast = "Victory";
    QString _defeatAnimClipBlast = "Defeat";
    QString _buttonAnimClipBlast = "Buttons";
    QPointer<QQuickItem> _playerWinBannerBlast;
    QPointer<QQuickItem> _opponentWinBannerBlast;
    QPointer<QQuickItem> _playerWinTooltipObjectBlast;
    QPointer<QQuickItem> _opponentWinTooltipObjectBlast;
    QPointer<QQuickItem> _playerWinTooltipBlast;
    QPointer<QQuickItem> _opponentWinTooltipBlast;
    bool _fullTie = false;
    QString _rivalriesPlayerWinClip = "RivalryPlayerWin";
    QString _rivalriesOpponentWinClip = "RivalryOpponentWin";
    // None of the head-to-head items is REQUIRED, so a scene may leave the block out and these
    // three are then null.
    QPointer<QQuickItem> _playerWinStatText;
    QPointer<QQuickItem> _opponentWinStatText;
    QPointer<QQuickItem> _rivalriesRootObject;
};
