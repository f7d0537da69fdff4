import QtQuick
import Lettaro

// The home carousel's banner of a solo event.
EventCardFace {
    objectName: "SoloBanner"
    accent: Theme.go
    picture: "🎯"
    kindKey: "event_kind_solo"
    height: 200
}
