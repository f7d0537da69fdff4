import QtQuick
import Lettaro

// The home carousel's banner of a highscore event.
EventCardFace {
    objectName: "HighscoreBanner"
    accent: Theme.rose
    picture: "🏆"
    kindKey: "event_kind_highscore"
    height: 200
}
