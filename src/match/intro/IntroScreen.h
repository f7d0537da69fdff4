#pragma once

#include "engine/scene/Node.h"

#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QString>

class EventConfigurationBase;

/// The intro overlay of a match: the two players with their head-to-head wins, or the event's title on its
/// background. Its clip tells the match scene when it is over (AnimationComplete) and when the avatars have
/// landed (AvatarPlaced); it removes itself once the clip has played.
class IntroScreen : public Node {
    Q_OBJECT
    Q_PROPERTY(QString playerUsername MEMBER playerUsername NOTIFY namesChanged)
    Q_PROPERTY(QString opponentUsername MEMBER opponentUsername NOTIFY namesChanged)
    Q_PROPERTY(QQuickItem* yourWinStatText MEMBER _yourWinStatText)
    Q_PROPERTY(QQuickItem* opponentWinStatText MEMBER _opponentWinStatText)
    Q_PROPERTY(QQuickItem* currentDateObject MEMBER _currentDateObject)
    Q_PROPERTY(QQuickItem* statsObject MEMBER _statsObject)
    Q_PROPERTY(QQuickItem* eventTitleText1 MEMBER _eventTitleText1)
    Q_PROPERTY(QList<QQuickItem*> eventSpritesToUpdate MEMBER _eventSpritesToUpdate)
    /// The clip that plays the intro.
    Q_PROPERTY(QString anim MEMBER _anim)
    /// The picture of the match's kind, as the events' cards show it, for the intro's card to carry.
    Q_PROPERTY(QString kindEmblem READ KindEmblem NOTIFY kindChanged)

public:
    explicit IntroScreen(QQuickItem* parent = nullptr);

    QString playerUsername;
    QString opponentUsername;

    void InitialisePlayerUI(const QString& username);
    void InitialiseOpponentUI(const QString& username);
    void SetupBackground(const EventConfigurationBase& config);
    /// Key-frame events of the intro's clip.
    Q_INVOKABLE void AnimationComplete();
    Q_INVOKABLE void AvatarPlaced();
    void StatsReceivedPlayerCallback(const QJsonObject& data, const QJsonObject& meta);
    void StatsReceivedOpponentCallback(const QJsonObject& data, const QJsonObject& meta);

    /// Waits for the match scene's controller to have started, then tells it the intro is over. Static, as the
    /// intro may be gone by then.
    static Routine TellControllerWhenStarted();
    /// A name as the intro shows it: longer than 16 characters, its first 13 and "...".
    static QString ShortName(const QString& name);
    bool Started() const { return _started; }
    QString KindEmblem() const { return _kindEmblem; }
    /// The picture of a kind of match: a trophy for a high-score event, a target for a solo one, and so on.
    static QString EmblemOf(const EventConfigurationBase& config);

signals:
    void namesChanged();
    void kindChanged();

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnKeyFrame(const QString& event) override;

private:
    void SetWins(QQuickItem* text, const QJsonObject& data);

    QPointer<QQuickItem> _yourWinStatText;
    QPointer<QQuickItem> _opponentWinStatText;
    QPointer<QQuickItem> _currentDateObject;
    QPointer<QQuickItem> _statsObject;
    QPointer<QQuickItem> _eventTitleText1;
    QList<QQuickItem*> _eventSpritesToUpdate;
    QString _anim = "Intro";
    QString _kindEmblem;
    Clip _clip;
    bool _started = false;
};
