#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Node.h"

#include <QPointer>

#include <memory>
#include <optional>

namespace Templates {
class Incubation;
}

/// The canvas over the match: it holds the intro overlay and, at the end, the result screen. It is made by the
/// intro scene above the scenes, so it lives on into the match scene, and it goes when a scene other than the
/// intro or the match takes over.
class MatchOverlayCanvasScript : public Node {
    Q_OBJECT

public:
    explicit MatchOverlayCanvasScript(QQuickItem* parent = nullptr);
    ~MatchOverlayCanvasScript() override;

    /// The live canvas, or null.
    static MatchOverlayCanvasScript* getInstance();
    /// The canvas of this match: the live one, else a new one over the scenes.
    static MatchOverlayCanvasScript* Create();

    void SpawnMultiplayerIntro();
    void SpawnTutorialIntro();
    void SpawnSingleplayerIntro();
    void SpawnSoloIntro();
    void SpawnJourneysIntro();
    void SpawnDailyChallengeIntro();
    /// The result screen of the match's kind, once per match.
    void SpawnOutro();
    /// Compiles that result screen's template in the background, while the match is played.
    static void PreloadOutro();
    /// Makes that result screen a share a frame, hidden, from the next frame on, so that the frame that ends the
    /// match only shows it; what is left when it is spawned is made then. Once per match, in its last round.
    void MakeOutroAhead();
    /// Shows the result screen again after the player looked at the board.
    void RestoreOutro();
    /// A result screen has been spawned.
    bool OutroActive() const { return !_outro.isNull(); }
    QQuickItem* Outro() const { return _outro; }
    /// The first game ends in the guide's popup, with no result screen to come back to.
    bool EndedWithoutResults() const { return _endedWithoutResults; }
    /// The intro overlay while it plays, or null.
    QQuickItem* Intro() const { return _intro; }

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    void SpawnIntro(const QString& templateName);
    Routine MakeOutroOverFrames(QString name);

    /// The result screen being made ahead, and its template's name.
    std::unique_ptr<Templates::Incubation> _outroAhead;
    QString _outroAheadName;

    QPointer<QQuickItem> _outro;
    /// The result screen is out of sight while a popup shows over it (the rate prompt, the shop): one card at a
    /// time. Its opacity, kept meanwhile.
    std::optional<double> _outroOpacityBehind;
    bool _endedWithoutResults = false;
    QPointer<QQuickItem> _intro;
};
