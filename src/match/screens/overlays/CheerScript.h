/*
 * Declares the overlay that shows a cheer's message or the all-rows bonus with its amount. The
 * texts and clip name stay empty until ShowMessageAndPlay fills them, and the single changed
 * signal covers both text properties.
 */
#pragma once

#include "game/modes/records/EventTypes.h"
#include "game/rules/ScoreUtil.h"
#include "match/screens/overlays/SelfDestroyingOverlay.h"

/// The cheer for a good word, and the player's all-rows bonus.
class CheerScript : public SelfDestroyingOverlay {
    Q_OBJECT
    Q_PROPERTY(QString messageText READ MessageText NOTIFY changed)
    Q_PROPERTY(QString whooshText READ WhooshText NOTIFY changed)
    Q_PROPERTY(QString pvpLettaroClip MEMBER _pvpLettaroClip)
    Q_PROPERTY(QString soloJourneysLettaroClip MEMBER _soloJourneysLettaroClip)
    Q_PROPERTY(QString singlePlayerLettaroClip MEMBER _singlePlayerLettaroClip)

public:
    explicit CheerScript(QQuickItem* parent = nullptr) : SelfDestroyingOverlay(parent) {}

    void ShowMessageAndPlay(CheerType cheerType, EventGameType eventGameType);
    // Plays whatever clip was chosen last, so ShowMessageAndPlay has to choose one first.
    void PlayAnim();
    Q_INVOKABLE void BonusAnimFinished();

    /// The clip of the all-rows bonus for a kind of game.
    QString LettaroClipFor(EventGameType eventGameType) const;

    QString MessageText() const { return _messageText; }
    QString WhooshText() const { return _whooshText; }
    QString ClipName() const { return _clip; }

signals:
    void changed();

protected:
    void OnKeyFrame(const QString& event) override;

private:
    // These three are defaults: the properties are not REQUIRED, so a QML template may name other
    // clips or leave these.
    QString _pvpLettaroClip = "LettaroPvp";
    QString _soloJourneysLettaroClip = "LettaroSolo";
    QString _singlePlayerLettaroClip = "LettaroSingle";
    QString _messageText;
    QString _whooshText;
    QString _clip;
};
