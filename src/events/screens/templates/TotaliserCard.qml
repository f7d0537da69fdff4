import QtQuick
import Lettaro

// The events tab's card of a totaliser event.
EventCardFace {
    objectName: "TotaliserCard"
    accent: Theme.sky
    picture: "🧮"
    kindKey: "event_kind_totaliser"
}
