/*
 * Offers a round's title, multipliers and branding to QML through properties that share one
 * changed signal, while the scene supplies the items and clip names to animate. ShowIntro reads
 * the match model, so the model has to be filled by then. Its clip drives the two key frame
 * methods, and the base class destroys the overlay after the clip.
 */
#pragma once

#include "match/screens/overlays/SelfDestroyingOverlay.h"

/// The round's intro: its number, the round multipliers and the board's branding. Its clip's end (or a tap) lets
/// the controller deal.
class RoundIntroScript : public SelfDestroyingOverlay {
    Q_OBJECT
    Q_PROPERTY(QString roundText READ RoundText NOTIFY changed)
    Q_PROPERTY(QStringList tileRoundMultipliers READ TileRoundMultipliers NOTIFY changed)
    Q_PROPERTY(bool valueIncreasedShown READ ValueIncreasedShown NOTIFY changed)
    Q_PROPERTY(bool tileValuesShown READ TileValuesShown NOTIFY changed)
    Q_PROPERTY(QString brandingIcon READ BrandingIcon NOTIFY changed)
    Q_PROPERTY(QString brandingName READ BrandingName NOTIFY changed)
    Q_PROPERTY(QColor bannerColor READ BannerColor NOTIFY changed)
    Q_PROPERTY(QString bannerBG READ BannerBG NOTIFY changed)
    Q_PROPERTY(int roundNum READ RoundNum NOTIFY changed)
    Q_PROPERTY(QQuickItem* valueIncreasedText MEMBER _valueIncreasedText REQUIRED)
    Q_PROPERTY(QQuickItem* tileAnimHolder MEMBER _tileAnimHolder REQUIRED)
    /// Tinted with the board's colour.
    Q_PROPERTY(QList<QQuickItem*> colourUpdateObjects MEMBER _colourUpdateObjects)
    Q_PROPERTY(QString roundOneAnimClip MEMBER _roundOneAnimClip)
    Q_PROPERTY(QString roundTwoPlusAnimClip MEMBER _roundTwoPlusAnimClip)

public:
    explicit RoundIntroScript(QQuickItem* parent = nullptr) : SelfDestroyingOverlay(parent) {}

    /// `roundNum` counts from 1; `roundCount` is the board's number of rows.
    void ShowIntro(int roundNum);
    // Plays the clip that belongs to the round stored by ShowIntro, so ShowIntro has to run first.
    Q_INVOKABLE void AnimSecondSequenceReady();
    // Tells the controller at most once, however often it is called.
    Q_INVOKABLE void AnimationComplete();
    Q_INVOKABLE void OnTap();

    /// The title: "round {0} of {1}" up to the last row, then the final round's.
    static QString RoundTitle(int roundNum, int roundCount);

    QString RoundText() const { return _roundText; }
    QStringList TileRoundMultipliers() const { return _tileRoundMultipliers; }
    bool ValueIncreasedShown() const { return _valueIncreasedShown; }
    bool TileValuesShown() const { return _tileValuesShown; }
    QString BrandingIcon() const { return _brandingIcon; }
    QString BrandingName() const { return _brandingName; }
    QColor BannerColor() const { return _bannerColor; }
    QString BannerBG() const { return _bannerBG; }
    int RoundNum() const { return _roundNum; }
    // Turns true with the first completion, even if there was no controller to tell.
    bool HasCompleted() const { return _hasCompleted; }

signals:
    void changed();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnKeyFrame(const QString& event) override;

private:
    QString _roundOneAnimClip = "RoundOne";
    // Used for each round other than 1, the same rounds that show the value text.
    QString _roundTwoPlusAnimClip = "RoundTwoPlus";
    QPointer<QQuickItem> _valueIncreasedText;
    QPointer<QQuickItem> _tileAnimHolder;
    // Plain pointers, which are not cleared when an item is deleted, unlike the two above. Null
    // entries are skipped when tinting.
    QList<QQuickItem*> _colourUpdateObjects;
    QString _roundText;
    QStringList _tileRoundMultipliers;
    bool _valueIncreasedShown = false;
    bool _tileValuesShown = false;
    QString _brandingIcon;
    QString _brandingName;
    // Stays an invalid colour until OnStart has found a board display.
    QColor _bannerColor;
    QString _bannerBG;
    bool _hasCompleted = false;
    // Is 0 until ShowIntro stores the round.
    int _roundNum = 0;
};
