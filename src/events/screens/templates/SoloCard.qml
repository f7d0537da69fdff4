import QtQuick
import Lettaro

// The events tab's card of a solo event.
EventCardFace {
    objectName: "SoloCard"
    accent: Theme.go
    picture: "🎯"
    kindKey: "event_kind_solo"
}
