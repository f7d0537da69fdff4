import QtQuick
import Lettaro

// The events tab's card of a highscore event.
EventCardFace {
    objectName: "HighscoreCard"
    accent: Theme.eventKinds.Highscore.accent
    picture: Theme.eventKinds.Highscore.picture
    kindKey: "event_kind_highscore"
}
