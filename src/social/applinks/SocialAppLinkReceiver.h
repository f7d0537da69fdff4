#pragma once

#include "engine/scene/Singleton.h"
#include "game/modes/records/EventTypes.h"
#include "shell/slides/SlideType.h"
#include "social/applinks/DynamicLinkTypes.h"

#include <memory>

class JourneysEventConfiguration;
namespace Economy {
class ProgressionRewardUnlockable;
class ThemedUnlockableSet;
} // namespace Economy

/// Opens the game at the place an app link names: "lettaro://" then a link type, "/", a target and optionally "/"
/// and a modifier (lettaro://Event/Journey/Summer). Links that can be read are kept in the save data until the home
/// screen consumes them, one a time; after the first consumption new links are carried out as they arrive.
class SocialAppLinkReceiver : public Singleton<SocialAppLinkReceiver> {
    Q_OBJECT

public:
    static inline const QString LinkPrefix = "lettaro://";

    void Init();
    void CheckLinks();
    bool CheckedLinks() const { return _deferredChecked && _applinkChecked; }
    bool HandlingLink() const { return _handlingLink; }
    /// Carries out the first stored link that is valid and forgets it; false when none was.
    bool ConsumeAppLink();

    /// Reads a link; a launch link's query after "?" is dropped, and one without "?" is not read.
    void ReadLink(const QString& link, bool launchLink);

protected:
    void OnPause(bool paused) override;

private:
    void CheckDeferredLink();
    void CheckLaunchLink();
    bool IsValid(DynamicLinkTypes type, const QString& target, const QString& modifier);
    void CarryOut(DynamicLinkTypes type, const QString& target);
    std::shared_ptr<JourneysEventConfiguration> CurrentJourneyOf(const Economy::ThemedUnlockableSet& set) const;

    bool _initialised = false;
    bool _handlingLink = false;
    bool _deferredChecked = false;
    bool _applinkChecked = false;
    bool _canConsumeAppLinks = false;
    MVEventType _eventType = MVEventType::None;
    JourneysTheme _eventTheme = JourneysTheme::None;
    SlideType _slideType = SlideType::None;
    std::shared_ptr<Economy::ProgressionRewardUnlockable> _unlockableTile;
    std::shared_ptr<JourneysEventConfiguration> _unlockableTileEvent;
    std::shared_ptr<Economy::ThemedUnlockableSet> _tileFamily;
    QString _previousLink;
};
