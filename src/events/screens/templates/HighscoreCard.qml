import QtQuick
import Lettaro

// The events tab's card of a highscore event.
EventCardFace {
    objectName: "HighscoreCard"
    accent: Theme.rose
    picture: "🏆"
    kindKey: "event_kind_highscore"
}
